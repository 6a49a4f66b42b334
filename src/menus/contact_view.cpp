/*
 * Builds the contact form under the given parent and returns its ContactManager. The component is
 * added first, so that its inputs, window and button can be stored straight into its fields as the
 * view is built. Once they exist, a change to the category, comment or address runs
 * SetEnterButton.
 */
#include "kit/kit.h"
#include "menus/contact_manager.h"

using namespace kit;

Ref<ContactManager> BuildContactManager(Node& parent) {
    const auto self = parent.AddChild("Contact").Add<ContactManager>();
    self->sendableImage = FindSprite("bt_13_on");
    self->unsendableImage = FindSprite("bt_13_off");
    self->unsendableColor = Color::Hex(0xe6dfee);

    const auto caption = [](const std::string& key) {
        return Label(key, kBody.Sized(26).Left()).Size(kWindowContentWidth - 12, 44);
    };
    // The domain label starts hidden beside the address input. With 360 for the input, 10 of
    // spacing and 218 for the label, the row comes to 588.
    const View form =
        Column({.spacing = 6, .align = Anchor::Top}, caption("contact.category"),
               Choice(kWindowContentWidth).Named("Category").Into(self->contactType), caption("contact.comment"),
               Field({.placeholder = "contact.comment_hint", .characterLimit = 1000, .lines = 6})
                   .Named("Comment")
                   .With<Comment>()
                   .Into(self->comment),
               caption("contact.address"),
               Row({.spacing = 10}, Field({.characterLimit = 64}).Named("Address").Width(360).Into(self->address),
                   Value(kBody.Sized(26).Left(), "@" + ContactManager::WebmailDomain())
                       .Width(218)
                       .Hidden()
                       .Into(self->GmailObject))
                   .Fit(),
               Gap(6), Paragraph("contact.note", kCaption.Left(), kWindowContentWidth - 12))
            .FitHeight();
    self->contactDialog = Window(*self, {.title = "contact.title", .closable = true, .spacing = 12},
                                 Scrolling(form).Size(kWindowContentWidth, 730).Into(self->scrollRect),
                                 kit::Button("contact.send", Style::Primary, self, &ContactManager::OpenMailer)
                                     .Width(340)
                                     .Into(self->enterButton)
                                     .Into(self->buttonText));

    // The handler drops the new value, so it can serve inputs whatever type they report. It must
    // be connected after the window is built, because that is when Into fills the three fields.
    const auto refresh = [self](const auto&) { self->SetEnterButton(); };
    self->contactType->onValueChanged.Connect(refresh);
    self->comment->onValueChanged.Connect(refresh);
    self->address->onValueChanged.Connect(refresh);
    return self;
}
