#pragma once

#include <string_view>

#include "engine/component.h"

namespace shell {

// Decides when the scene is made whether the game speaks Japanese or English: a language named for
// the run, else the parents' choice, else the device's. A new choice on the parents' page
// refreshes it.
class LocalizationController final : public engine::Component {
  public:
    std::string_view type_name() const override { return "LocalizationController"; }
    void on_create() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    bool IsJapanese() const { return _isJapanese; }
    // Decides again, after a parent chose another language.
    void refresh();

    // Test switch: English whatever the device says.
    bool ForceEnglish = false;

  private:
    bool _isJapanese = false;
};

// True for "ja" and regional forms of it such as "ja-JP" or "ja_JP".
bool is_japanese_language(std::string_view code);

}  // namespace shell
