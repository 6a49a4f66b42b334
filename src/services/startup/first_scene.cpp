/*
 * Builds the first scene and passes straight through it to the title. ATTFirst::Awake asks
 * ATTManager::Check, which calls HandOver at once; that sets off the performance tuner and the ads
 * as separate tasks and loads "Title". The consent screen is still built and given its texts, but
 * stays hidden.
 */
#include "services/startup/first_scene.h"

#include "core/log.h"
#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "engine/services/measurement.h"
#include "kit/kit.h"
#include "services/ads/ad_presenter.h"

bool ATTManager::LanguageContent::IsJp() {
    return CurrentPlatform().facts.language == SystemLanguage::Japanese;
}

void ATTManager::LanguageContent::SetUp() const {
    // Any language other than Japanese gets the English text. The three references must already be
    // filled.
    title->text = IsJp() ? "快適なゲームプレイのために" : "Help us keep ads relevant to you";
    message->text = IsJp()
                        ? "トラッキング（追跡）を許可すると、\nあなたに最適化された広告を提供します。\n\n"
                          "個人を特定できるような情報は取得されず、\nあなたのゲーム体験向上のために役立てられます。\n"
                          "許可しなくても、ゲームプレイに支障はありません。"
                        : "We would like to provide you with personalized ads for your best gaming experience.\n\n"
                          "Interaction with other application will be tracked for our self-improvement and ad "
                          "customization.\nThis app will not be effected in any way whether the function is allowed "
                          "or not.";
    button->text = IsJp() ? "次へ" : "Continue";
}

void ATTManager::Check(const Action& onFinished) {
    if (onFinished) onFinished();
}

void ATTManager::CallbackFunction(int /*status*/) {
    if (finishAction) finishAction();
}

// An error in the check must not keep the player out of the game, so the handler logs it and hands
// over all the same.
void ATTFirst::Awake() try { attManager->Check(HandOver); } catch (const std::exception& failure) {
    Log::Error("ATTFirst error: {0}", failure);
    HandOver();
}

// There is no multi-touch to switch off: the engine follows one pointer only.
void ATTFirst::HandOver() {
    APTManager::Initialize().Forget();
    AdPresenter::InitializeAd().Forget();
    Scenes::Load("Title");
}

Task<> APTManager::Initialize() {
    PerformanceTuner& tuner = Application::Service<PerformanceTuner>();
    // What follows runs a frame later, so starting the tuner doesn't hold up the handover to the
    // title.
    co_await NextFrame();
    // The tuner is started inside this log call; removing the line would also remove the start.
    Log::Info("The performance tuner has started: {0}", tuner.Start());
    tuner.OnUpload([](const std::string& name) { Log::Info("Telemetry uploaded with request name: {0}", name); });
}

void BuildFirstScene(Node& root) {
    using namespace kit;
    Node& screen = Screen(root);
    // The assignment yields its left side, so self is the ATTManager and not the ATTFirst. Awake
    // calls through attManager, so this link must be in place before it runs.
    auto self = screen.Add<ATTFirst>()->attManager = screen.Add<ATTManager>();
    ATTManager::LanguageContent& content = self->mainContent;
    self->root = Column({.spacing = 40}, Value(kTitle).Width(640).Into(content.title),
                        Paragraph("", kLight, 640).Into(content.message),
                        kit::Button(Value(kOutlined).Stretch().Into(content.button), Style::Primary, self,
                                    &ATTManager::ClickNext))
                     .Named("Consent")
                     .Fit()
                     .Hidden()
                     .BuildIn(screen);
    // Has to follow the build above, which fills the text references that SetUp writes to.
    content.SetUp();
}
