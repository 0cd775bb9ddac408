// Every window of the program, made as the screen tests need them: for checks that go over all of
// them (Tab order, captions that fit). A loaded window shows what it holds once opened: a game in
// play, a player's statistics, the word list.
#pragma once

#include "core/store/CallerTags.h"
#include "ui/game/frmGame.h"
#include "ui/help/frmAbout.h"
#include "ui/help/frmCommonText.h"
#include "ui/main/frmMain.h"
#include "ui/roster/frmAdd.h"
#include "ui/roster/frmPassword.h"
#include "ui/roster/frmRemove.h"
#include "ui/session/frmShutdown.h"
#include "ui/session/frmSplash.h"
#include "ui/stats/frmProgress.h"
#include "ui/stats/frmClassReport.h"
#include "ui/stats/frmStats.h"
#include "ui/tools/frmRecordManipulate.h"
#include "ui/words/frmAddWords.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace gallowsby::test {

struct ScreenCase {
    const char* Name;
    std::function<std::unique_ptr<QWidget>(AppState&, Services&)> Make;
};

// Opens a screen as the program does: a game needs a word and a logged-in player, the statistics
// a player in the roster, the main screen the splash's hand-over, the help its opener's key; every
// other screen with a load handler runs it (the player lists, the record types).
template <typename Screen> void Load(Screen& screen, AppState& state) {
    if constexpr (std::is_same_v<Screen, frmGame>) {
        state.CallerTag = CallerTags::frmGame;
        screen.Form_Load();
    } else if constexpr (std::is_same_v<Screen, frmStats>) {
        screen.Form_Load();
        screen.cboPlayer->setCurrentIndex(1);
        screen.cboPlayer_Click();
    } else if constexpr (std::is_same_v<Screen, frmMain>) {
        state.CallerTag = CallerTags::frmMain;
        screen.Form_Load();
    } else if constexpr (std::is_same_v<Screen, frmCommonText>) {
        state.CallerTag = CallerTags::HelpFromMain;
        screen.Form_Load();
    } else if constexpr (requires { screen.Form_Load(); }) {
        screen.Form_Load();
    }
}

template <typename Screen> ScreenCase Case(const char* name, bool loaded) {
    return {name, [loaded](AppState& state, Services& services) -> std::unique_ptr<QWidget> {
                auto screen = std::make_unique<Screen>(state, services);
                if (loaded) Load(*screen, state);
                return screen;
            }};
}

inline std::vector<ScreenCase> EveryScreen(bool loaded) {
    std::vector<ScreenCase> screens{
        Case<frmMain>("Main", loaded),          Case<frmGame>("Game", loaded),
        Case<frmStats>("Stats", loaded),        Case<frmAddWords>("WordEditor", loaded),
        Case<frmRecordManipulate>("RecordTool", loaded), Case<frmAdd>("NewPlayer", loaded),
        Case<frmRemove>("Retire", loaded),      Case<frmPassword>("Password", loaded)};
    screens.push_back({"PlayerProgress", [loaded](AppState& state, Services& services) -> std::unique_ptr<QWidget> {
                           const std::string player = state.PlayerCount > 0 ? state.PlayerTable[1].Name : "";
                           auto screen = std::make_unique<frmProgress>(state, services, player);
                           if (loaded) screen->Form_Load();
                           return screen;
                       }});
    screens.push_back(Case<frmClassReport>("ClassReport", loaded));
    screens.push_back({"About", [](AppState&, Services& services) -> std::unique_ptr<QWidget> {
                           return std::make_unique<frmAbout>(services);
                       }});
    screens.push_back({"Help", [loaded](AppState& state, Services&) -> std::unique_ptr<QWidget> {
                           auto help = std::make_unique<frmCommonText>(state);
                           if (loaded) Load(*help, state);
                           return help;
                       }});
    return screens;
}

inline std::string ScreenName(const ::testing::TestParamInfo<ScreenCase>& info) {
    return info.param.Name;
}

} // namespace gallowsby::test
