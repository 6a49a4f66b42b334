/*
 * Runs the contact form, from emptying it to handing a finished mail to the platform as a mailto
 * link. Open resets the fields and fills the categories, SetEnterButton shows whether the form is
 * complete, and OpenMailer builds the subject and body and closes the dialog. SendAble decides for
 * both the button and the mailer, so the two cannot disagree.
 */
#include "menus/contact_manager.h"

#include "core/strings.h"
#include "engine/application.h"
#include "engine/flow/waits.h"
#include "foundation/data.h"
#include "foundation/localization.h"
#include "server/client/url.h"

std::string ContactManager::MailAddressDefault() {
    return CurrentPlatform().settings.Text("support.address");
}

std::string ContactManager::MailAddress() {
    return Preferences::GetString(MailAddressKey, MailAddressDefault());
}

void ContactManager::SetMailAddress(std::string_view recipient) {
    Preferences::SetString(MailAddressKey, recipient);
    Preferences::Save();
}

std::string ContactManager::WebmailDomain() {
    return CurrentPlatform().settings.Text("support.webmail_domain");
}

void ContactManager::Open() {
    scrollRect->ScrollToTop();
    contactDialog->Open();
    contactType->options.clear();
    // The texts are looked up at each opening, so they follow the current language. The first
    // entry has index 0, which SendAble counts as no choice, so it must stay in front of the real
    // categories.
    for (const char* key : {"32", "38", "39", "40", "41", "42"})
        contactType->options.push_back(Localization::GetText(key));
    contactType->SetValue(0);
    comment->SetValue("");
    address->SetValue("");
    // The button must match the fields that have just been emptied.
    SetEnterButton();
    ShowDomainNextFrame().Forget();
}

Task<> ContactManager::ShowDomainNextFrame() {
    co_await NextFrame();
    if (GmailObject) GmailObject->SetActive(true);
}

bool ContactManager::SendAble() const {
    // Blanks alone do not count as a comment or an address.
    return contactType->Value() != 0 && !Trim(comment->Value()).empty() && address && !Trim(address->Value()).empty();
}

void ContactManager::SetEnterButton() {
    const bool isSendable = SendAble();
    enterButton->interactable = isSendable;
    enterButton->image->sprite = isSendable ? sendableImage : unsendableImage;
    buttonText->color = isSendable ? sendableColor : unsendableColor;
}

std::string ContactManager::ReplyAddress() const {
    const std::string typed = address->Value();
    // Keeps what stands before the first @ and adds the configured domain, so both `abc` and
    // `abc@def` give `abc` at that domain. Text that begins with @ is kept whole, because cutting
    // there would leave no name.
    return (typed.starts_with('@') ? typed : typed.substr(0, typed.find('@'))) + "@" + WebmailDomain();
}

std::string ContactManager::Body(const std::string& category) const {
    const DeviceFacts& facts = CurrentPlatform().facts;
    std::vector<std::string> lines{Localization::GetText("33"),
                                   category,
                                   "",
                                   Localization::GetText("34"),
                                   comment->Value(),
                                   "",
                                   Format("{0}{1}{0}", CAUTION_STATEMENT_BAR, Localization::GetText("44")),
                                   ""};
    // The reply address is written only where the form has the domain label.
    if (GmailObject) lines.push_back("Gmail    :" + ReplyAddress());
    lines.insert(lines.end(), {"UserID   : " + User::PublicId(), "Ver      : " + facts.appVersion,
                               "OS       : " + facts.operatingSystem, "Device   : " + facts.deviceModel,
                               "Language : " + DeviceLanguageName(), ""});
    return Join(lines, NEW_LINE_STRING);
}

void ContactManager::OpenMailer() {
    // Checked again here, so a call that does not come through the button cannot send an
    // incomplete form. It also means that the category below is a real one.
    if (!SendAble()) return;
    const std::string& category = contactType->options.at(contactType->Value());
    const std::string subject = CurrentPlatform().facts.productName + "【" + category + "】";
    // Subject and body are escaped because line breaks, ampersands and the brackets round the
    // category would otherwise break the link.
    CurrentPlatform().openUrl("mailto:" + MailAddress() + "?subject=" + EscapeUri(subject) +
                              "&body=" + EscapeUri(Body(category)));
    contactDialog->Close();
}
