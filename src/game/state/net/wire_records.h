// The messages between the game and a time server. Each lists its members in wire order in
// `layout`, from which packet.h writes and reads it: packed, little-endian.
//
//   client  C_WORK_TOUCH        plain        server  S_WORK_ALLOW          plain, carries the session key
//   client  C_WORK_VERIFY       encrypted    server  S_WORK_REP_VERIFY_OK  encrypted
//   client  C_WORK_GET_SRVTIME  encrypted    server  S_WORK_REP_SRVTIME    encrypted, once per request
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace game {

enum class Opcode : std::int32_t {
    S_DPC_ALLOW = 0x2003,
    C_WORK_TOUCH = 0x3001,
    S_WORK_ALLOW = 0x3003,
    C_WORK_VERIFY = 0x3004,
    S_WORK_REP_VERIFY_OK = 0x3005,
    S_WORK_SEND_UPDATELIB = 0x300E,
    C_WORK_GET_SRVTIME = 0x3011,
    S_WORK_REP_SRVTIME = 0x3012,
};

template <std::size_t N>
using WireBytes = std::array<std::uint8_t, N>;

struct CLIENT_WORK_TOUCH {
    std::uint32_t ClientVersion = 1;
    std::uint32_t RequestServiceType = 3;
    std::uint32_t OurClientMagic = 0;

    void layout(auto&& members) { members(ClientVersion, RequestServiceType, OurClientMagic); }
};

struct SESSION_KEY {
    std::int32_t AESKeySize = 0;
    WireBytes<100> AESSessionKey{};

    void layout(auto&& members) { members(AESKeySize, AESSessionKey); }
};

struct MACHINE_FLAG {
    std::int32_t len = 0;
    WireBytes<300> flag{};

    void layout(auto&& members) { members(len, flag); }
};

struct CLIENT_WORK_VERIFY {
    WireBytes<32> UserName{};
    WireBytes<32> Password{};
    MACHINE_FLAG MachineFlag;
    SESSION_KEY Dpckey;
    WireBytes<16> ClientMagic{};

    void layout(auto&& members) { members(UserName, Password, MachineFlag, Dpckey, ClientMagic); }
};

struct SERV_WORK_ALLOW {
    SESSION_KEY key;

    void layout(auto&& members) { members(key); }
};

struct CLIENT_GET_SRVTIME {
    MACHINE_FLAG flag;
    std::int32_t iStage = 33; // Constants that servers expect, not the player's progress.
    std::int32_t iWave = 5;

    void layout(auto&& members) { members(flag, iStage, iWave); }
};

/// A moment broken down as the C library does it.
struct TimeM {
    std::int32_t tm_sec = 0;
    std::int32_t tm_min = 0;
    std::int32_t tm_hour = 0;
    std::int32_t tm_mday = 0;
    std::int32_t tm_mon = 0;
    std::int32_t tm_year = 0;
    std::int32_t tm_wday = 0;
    std::int32_t tm_yday = 0;
    std::int32_t tm_isdst = 0;

    void layout(auto&& members) {
        members(tm_sec, tm_min, tm_hour, tm_mday, tm_mon, tm_year, tm_wday, tm_yday, tm_isdst);
    }
};

struct SERV_REP_TIME {
    std::int64_t timenow = 0; ///< Unix seconds; valid above 0.
    TimeM TimeStruct;

    void layout(auto&& members) { members(timenow, TimeStruct); }
};

/// What a server expects its clients to say. It comes from the settings and is never logged.
struct TimeLogin {
    std::uint32_t clientNumber = 0;
    std::string userName;
    std::string password;
    std::string loginFlag;
    std::string clientText;
    std::string requestFlag;

    /// The client's three messages. They throw if a text does not fit its field.
    CLIENT_WORK_TOUCH greeting() const;
    CLIENT_WORK_VERIFY login() const;
    CLIENT_GET_SRVTIME timeRequest() const;
};

} // namespace game
