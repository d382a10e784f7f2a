#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/sprite.h"

namespace shell {

// Fills the network alert's texts in the game's language.
class net_alt_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "net_alt_Script"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    engine::ComponentHandle<engine::TextLabel> TitleText;
    engine::ComponentHandle<engine::TextLabel> Main_L_Text;
    engine::ComponentHandle<engine::TextLabel> Main_android_Text;
    engine::ComponentHandle<engine::TextLabel> Main_iOS_Text;
};

// The alert's texts by language, in the order title, main, Android note, iPhone note.
struct NetAlertTexts {
    std::string_view title;
    std::string_view main;
    std::string_view android;
    std::string_view ios;
};
NetAlertTexts net_alert_texts(bool japanese);

}  // namespace shell
