// The name and description of a hero, skill or piece of gear in one language.
#pragma once

#include <string>

namespace game {

struct LanguageExplain {
    std::string m_Name;
    std::string m_Desc;
};

} // namespace game
