// The developer scene, which play never reaches, and the simplest of the trials that stand in it.
#pragma once

#include "engine/scene/node.h"

#include <string>

namespace game {

/// Lays the developer scene over the running battle, whose services and heroes its trials use, in place of its scenery.
engine::Node& openDeveloperScene();

/// Its button steps through the sceneries.
class ScenesTest : public engine::Component {
public:
    void configure(engine::Attributes& attributes) override;
    void onStart() override;

private:
    void showNext();

    std::vector<engine::Handle<engine::Node>> m_objSenes;
    std::size_t m_index = 0;
};

/// Its button sets the speed of time.
class BtnInGame : public engine::Component {
public:
    void configure(engine::Attributes& attributes) override;
    void onStart() override;

    void OnBtnSpeedUp() const;
    /// Announces a level-up of the hero in that party slot, if there is one.
    void OnBtnUp1();
    void OnTestBuy() const;

    int m_HeroIDX = 0;
    float m_SpeedUpX = 1;
    std::string m_strSKU;
};

/// A prototype of a panel with three tabs. It has no panel id.
class UITabPanel : public engine::Component {
public:
    void configure(engine::Attributes& attributes) override;
    void onStart() override;

private:
    void bindTab(std::string_view tabPath, std::string_view pagePath);

    /// Takes the panel's place when the fight button is pressed.
    engine::Handle<engine::Node> obj;
};

} // namespace game
