// A developer's aid that play never reaches: fetches the fight's tables from the server in the setting `table_server`,
// one after another, into the data folder. Tables that load afterwards come from these copies (see `TableDownloads`).
#pragma once

#include "game/unreleased/on_demand.h"

#include <string>
#include <vector>

namespace game {

class HttpGet : public OnDemand<HttpGet> {
public:
    /// Turns the download on for the rest of the run. Throws, and leaves it off, without a usable address.
    static void InitHttpGet();

    /// Starts the next download unless one is running.
    void DoStart();
    void onUpdate() override;

    /// Paths from the server's folder, each beginning with a slash.
    std::vector<std::string> m_FileNameList;
    /// Set when the last download starts, not when it ends.
    bool m_bAllDone = false;
    bool m_bEnd = false;

private:
    engine::Routine GetText(std::string FilePath);

    std::string m_address;
    std::size_t m_iIndex = 0;
};

} // namespace game
