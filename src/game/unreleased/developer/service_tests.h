// A developer's trials that play never reaches: columns of buttons that call the online services by hand.
#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace game {

class TestButtonColumn : public engine::Component {
protected:
    /// The button is named after its text key.
    void addButton(const std::string& key, std::function<void()> press);

private:
    /// From the top to the next button.
    float high = 10;
};

class SocialTest : public TestButtonColumn {
public:
    void onStart() override;
};

class GamesServiceTest : public TestButtonColumn {
public:
    void onStart() override;
    static void AuthenticatingCallBack(bool success, const std::string& uname);
};

} // namespace game
