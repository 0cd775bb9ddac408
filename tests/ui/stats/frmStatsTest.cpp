/*
 * Checks that the statistics window fills its labels and word lists from a small in-memory state
 * as the player and category combo boxes change. The fixture seeds one active and one retired
 * player, a stats record for each, and two games of the active player, one won and one lost. Every
 * percentage below therefore comes from 1 of 2 games.
 */
#include "ui/stats/frmStats.h"
#include "core/store/Stores.h"
#include "support/ScreenFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QStringListModel>

namespace gallowsby {
namespace {

class StatsWindowTest : public test::ScreenFixture {
protected:
    void SetUp() override {
        state.PlayerTable[1] = {"ann", "", "", "ACTIVE", ""};
        state.PlayerTable[2] = {"old", "", "", "RETIRED", ""};
        state.PlayerCount = 2;
        for (int i = 1; i <= 2; ++i)
            InitStatsRecord(state, i);
        // Stats records are stored in the opposite order to the players, so the window has to find
        // a player's record by name; ann's record is at index 2, which the last check reads back
        // from StatsIndex.
        state.StatsTable[1].Player = "old";
        state.StatsTable[2].Player = "ann";
        state.StatsTable[2].Sum_ThingsGame = "2";
        state.StatsTable[2].Win_ThingsGame = "1";
        state.StatsTable[2].Loss_ThingsGame = "1";
        state.StatsCount = 2;
        state.GameTable[1] = {"1/1/26", "kite", "ann", "W"};
        state.GameTable[2] = {"1/1/26", "drum", "ann", "L"};
        state.GameCount = 2;
    }
};

TEST_F(StatsWindowTest, ChoosingPlayersAndCategories) {
    frmStats stats(state, sv);
    stats.Form_Load();
    EXPECT_EQ(stats.windowTitle(), "Gallowsby 2003 Version");
    // Two players plus the placeholder entry that Form_Load leaves chosen, which shows every count
    // empty.
    EXPECT_EQ(stats.cboPlayer->count(), 3);
    EXPECT_EQ(stats.cboCategory->currentText(), "PLACE");
    EXPECT_EQ(stats.lblSaves->text(), "Saves: ") << "<Select Player>: empty values";

    stats.cboPlayer->setCurrentText("old");
    stats.cboPlayer_Click();
    EXPECT_FALSE(stats.lblRetired->isHidden());
    EXPECT_EQ(stats.lblRetired->text(), "< PLAYER RETIRED >");
    EXPECT_EQ(stats.lblWordWonPct->text(), "Pct: %");

    stats.cboPlayer->setCurrentText("ann");
    stats.cboPlayer_Click();
    EXPECT_TRUE(stats.lblRetired->isHidden());
    EXPECT_EQ(stats.lblSaves->text(), "Saves: 1");
    // One won word out of two played games gives 50.0, shown with one decimal and a percent sign.
    EXPECT_EQ(stats.lblWordWonPct->text(), "Pct: 50.0%");
    EXPECT_EQ(stats.lblWordLostPct->text(), "Pct: 50.0%");
    EXPECT_EQ(stats.lblCSaves->text(), "Saves: 0");
    EXPECT_EQ(stats.WonWords()->stringList(), QStringList{"kite"});
    EXPECT_EQ(stats.LostWords()->stringList(), QStringList{"drum"});

    stats.cboCategory->setCurrentText("THING");
    // Switching to THING re-reads ann's record from the same games; the category percentage
    // carries no percent sign.
    stats.cboCategory_Click();
    EXPECT_EQ(stats.lblCSaves->text(), "Saves: 1");
    EXPECT_EQ(stats.lblCPct->text(), "Pct: 50.0");
    EXPECT_EQ(stats.WonWords()->stringList(), QStringList{"kite"});
    EXPECT_EQ(state.StatsIndex, 2);
}

} // namespace
} // namespace gallowsby
