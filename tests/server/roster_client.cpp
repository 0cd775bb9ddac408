// One computer of a busy classroom, without windows: for the given seconds it joins players to the
// shared roster (its own names, and a few names every client tries at once), adds words, and plays
// games to a win, a loss or a quit, each through the core's rules and sent as the screens send it.
// Every change the server confirmed is printed as one line at once, so whoever watches knows what was
// committed even when the client is killed:
//   PLAYER name | REFUSED name | WORD word | GAME player word outcome category length right wrong
// A pupils' connection (a classroom set up for its role) adds no words and logs its players in
// with their passwords, as the main screen does.
//   roster_client CONNECTION SECONDS CLIENT-NUMBER
//   roster_client CONNECTION --setup ROLE      sets the classroom up for ROLE with 40 words
#include "HeadlessPlay.h"
#include "support/Doubles.h"

#include "core/server/ServerStore.h"

#include <chrono>
#include <map>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace gallowsby;

namespace {

void Print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

} // namespace

int SetUp(const std::string& connection, const std::string& role) {
    ServerStore owner(connection);
    AppState starter;
    for (int i = 0; i < 40; ++i) {
        const std::string word = std::string("START") + static_cast<char>('A' + i % 26) + static_cast<char>('A' + i / 26);
        AppendWord(starter, word, std::string(Categories[static_cast<std::size_t>(i % 5)].Name));
    }
    for (const std::string& line : owner.SetUpClassroom(role, starter))
        Print(line);
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[2]) == "--setup") return SetUp(argv[1], argv[3]);
    if (argc != 4) {
        std::fputs("usage: roster_client CONNECTION SECONDS CLIENT-NUMBER\n", stderr);
        return 2;
    }
    const std::string client = argv[3];
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::stoi(argv[2]));
    try {
        // Named, so the one who watches can find this client's transactions on the server.
        ServerStore store(std::string(argv[1]) + " application_name=client" + client);
        test::TestServices services;
        services.Msg.Answers = {}; // a lost connection is not retried: the run ends with what was sent
        AppState state;
        state.SetHome(store);
        if (!state.Home().Load(state, services.Bundle)) return 1;

        std::mt19937 random(static_cast<unsigned>(std::stoi(client)) * 7919u + 17u);
        const bool pupil = !store.WritesTables();
        std::vector<std::string> mine; // this client's players
        std::map<std::string, std::string> passwords;
        int players = 0, words = 0, shared = 0;
        while (std::chrono::steady_clock::now() < end) {
            const unsigned roll = random() % 100;
            if (mine.empty() || (roll < 6 && players < 4)) {
                const std::string name = "c" + client + "p" + std::to_string(++players);
                const std::string password = "pw-" + client + "-" + std::to_string(players);
                if (test::JoinRoster(state, services, name, password)) {
                    Print("PLAYER " + name);
                    mine.push_back(name);
                    passwords[name] = password;
                }
            } else if (roll < 9 && shared < 3) {
                // Names every client tries: the server lets exactly one have each.
                const std::string name = "shared" + std::to_string(shared++);
                const std::string password = "pw-" + client + "-shared" + std::to_string(shared);
                if (test::JoinRoster(state, services, name, password)) {
                    Print("PLAYER " + name);
                    mine.push_back(name);
                    passwords[name] = password;
                } else {
                    Print("REFUSED " + name);
                }
            } else if (roll < 30 && !pupil) {
                const std::string word = "W" + client + "X" + std::to_string(++words);
                std::string spelled;
                for (const char c : word) // letters only: C, digits as letters
                    spelled += c >= '0' && c <= '9' ? static_cast<char>('A' + (c - '0')) : c;
                if (test::AddWord(state, services.Bundle, spelled, "PLACE")) Print("WORD " + spelled);
            } else {
                const std::string& name = mine[random() % mine.size()];
                if (FindLastPlayerByName(state, name) == 0) continue;
                if (pupil) {
                    // The server checks the password and keeps its proof for the player's games.
                    if (Login(state, name, passwords[name]) != LoginResult::Found) {
                        std::fprintf(stderr, "client %s: %s could not log in\n", client.c_str(), name.c_str());
                        return 1;
                    }
                } else {
                    // Logged in by place: the client made this player and knows him.
                    state.PlayerIndex = FindLastPlayerByName(state, name);
                    state.StatsIndex = 0;
                    for (std::int16_t i = 1; i <= state.StatsCount; ++i)
                        if (state.StatsTable[i].Player == name) state.StatsIndex = i;
                }
                const std::string_view outcome =
                    roll < 60 ? Outcomes::Won : (roll < 85 ? Outcomes::Lost : Outcomes::Quit);
                const auto game = test::PlayGame(state, services.Bundle, outcome);
                if (!game) continue;
                if (!game->Saved) {
                    std::fprintf(stderr, "client %s: a game was not saved\n", client.c_str());
                    return 1;
                }
                Print("GAME " + game->Player + " " + game->Word + " " + game->Outcome + " " + game->Category +
                      " " + std::to_string(game->Length) + " " + std::to_string(game->Right) + " " +
                      std::to_string(game->Wrong));
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "client %s: %s\n", client.c_str(), error.what());
        return 1;
    }
    return 0;
}
