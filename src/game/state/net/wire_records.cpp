#include "game/state/net/wire_records.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string_view>

namespace game {
namespace {

void fillTextField(std::span<std::uint8_t> field, std::string_view text, std::string_view what) {
    if (text.size() > field.size()) {
        throw std::length_error(fmt::format("the time login's {} is longer than {} bytes", what, field.size()));
    }
    std::copy(text.begin(), text.end(), field.begin());
}

MACHINE_FLAG makeMachineFlag(std::string_view text, std::string_view what) {
    MACHINE_FLAG result;
    fillTextField(result.flag, text, what);
    result.len = static_cast<std::int32_t>(text.size());
    return result;
}

} // namespace

CLIENT_WORK_TOUCH TimeLogin::greeting() const {
    return {.OurClientMagic = clientNumber};
}

CLIENT_WORK_VERIFY TimeLogin::login() const {
    CLIENT_WORK_VERIFY result;
    fillTextField(result.UserName, userName, "user name");
    fillTextField(result.Password, password, "password");
    fillTextField(result.ClientMagic, clientText, "client text");
    result.MachineFlag = makeMachineFlag(loginFlag, "login flag");
    return result;
}

CLIENT_GET_SRVTIME TimeLogin::timeRequest() const {
    return {.flag = makeMachineFlag(requestFlag, "request flag")};
}

} // namespace game
