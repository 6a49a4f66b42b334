// The contact form. The game sends nothing itself: it hands a prepared mail to the device's mail program.
#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/dialog.h"

class ContactManager : public Component {
public:
    static constexpr std::string_view MailAddressKey = "ContactManager.MailAddressKey";
    static constexpr std::string_view NEW_LINE_STRING = "\n";
    static constexpr std::string_view CAUTION_STATEMENT_BAR = "---------";

    // The support address of the settings, and the one in use, which a stored one overrides.
    static std::string MailAddressDefault();
    static std::string MailAddress();
    static void SetMailAddress(std::string_view recipient);
    static std::string WebmailDomain();

    // With the form emptied.
    void Open();
    void SetEnterButton();
    void OpenMailer();

    Ref<Dialog> contactDialog;
    Ref<Dropdown> contactType;
    Ref<InputField> comment, address;
    // The domain that follows the reply address.
    Ref<Node> GmailObject;
    Ref<Button> enterButton;
    const Sprite* sendableImage = nullptr;
    const Sprite* unsendableImage = nullptr;
    Ref<Text> buttonText;
    Color sendableColor, unsendableColor;
    Ref<ScrollRect> scrollRect;

private:
    bool SendAble() const;
    std::string ReplyAddress() const;
    std::string Body(const std::string& category) const;
    Task<> ShowDomainNextFrame();
};

// Marks the comment field in the scene.
class Comment : public Component {};

Ref<ContactManager> BuildContactManager(Node& parent);
