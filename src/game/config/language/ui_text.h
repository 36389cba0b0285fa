// Keeps the `Text` on its node at the text of a language key: `<UIText key="ShopTitle"/>`.
// With an empty key it leaves the text alone, so that a style can always carry one.
#pragma once

#include "engine/scene/component.h"

#include <string>

namespace game {

class UIText : public engine::Component {
public:
    /// Shows another key's text from now on.
    void setKey(std::string key);

    void configure(engine::Attributes& attributes) override;
    void onCreate() override;
    void onEnable() override { refresh(); }
    void onStart() override;

    std::string m_LanguageKey;

private:
    void refresh();

    bool m_followsLanguage = false;
};

} // namespace game
