// Asks a player who has played long enough whether the game is fun: a yes leads to the store's review page, a no to an
// opinion form. The home scene holds it (BuildReviewManager) and calls ShowReview when its own dialogs are done.
#pragma once

#include "engine/ui/input_field.h"
#include "foundation/dialog.h"
#include "server/client/web_request.h"

class ReviewManager : public Component {
public:
    static constexpr int kAfterSlotGame = 1, kAfterUpgrade = 2;

    // Never throws.
    void ShowReview(int spot);

    void EnjoyConfirmYesButton();
    void EnjoyConfirmNoButton();
    void ReviewYesButton();
    void ReviewNoButton();
    void ReviewLaterButton();
    void OpinionSendButton();
    void DebugReset();

    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Set by the slot scene as it goes home, and by the upgrade dialog. Each counts once.
    static inline bool& SetLastSceneSlotGame = Static(false);
    static inline bool& SetReinforced = Static(false);

    Ref<Dialog> enjoyConfirmDialog, reviewDialog, opinionDialog;
    Ref<InputField> opinionInputField;
    Ref<Node> debugRestButton;
    // A developer who holds "s" makes time run a hundred times as fast.
    bool isDebug = false;

private:
    void TakeSlotFlag();
    void TakeThresholds();
    bool IsDue(int spot);
    double RedisplayPoint() const;

    bool isInitialized = false;
    bool isLastSceneSlotGame = false, isReinforced = false;
    bool isFastForwarding = false;
    // Seconds of play: in all, in this run, and further after "later".
    int reviewTotalPlayTime = 600, reviewOneStartPlayTime = 180, reviewRedisplayPlayTime = 3600;
};

// Under the scene's canvas.
Ref<ReviewManager> BuildReviewManager(Node& parent);

namespace Kestrel::Feedback {

class FeedbackController : public Network::ControllerBase {
public:
    explicit FeedbackController(const std::string& url) : ControllerBase(url, "Feedback") {}

    Task<HttpResponse> InsertFeedback(const RecordText& generate_id, int type, const RecordText& comment,
                                      const RecordText& app_ver) const {
        return PostAsync(__func__,
                         {{"generate_id", generate_id}, {"type", type}, {"comment", comment}, {"app_ver", app_ver}});
    }
};

}  // namespace Kestrel::Feedback
