// A classroom's rules where its data lives: functions of the database that a pupil's copy calls
// instead of writing the tables. Each runs with its owner's rights (SECURITY DEFINER, search_path
// pinned to the tables' schema) and checks what the game itself would: a new player's name and
// password, the password proof of the player a change is for, a word's record against the word list
// and the game's limits. A refusal is an error with a SQLSTATE of class "GB" (RefusalCode).
//
// The pupils' login role may read the words, the games, the statistics and the roster without its
// password column, and execute these functions; nothing else: no INSERT, UPDATE, DELETE or
// TRUNCATE on any table, no CREATE on the database or the schema.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gallowsby {

// The functions, for the tables in `schema`: CREATE OR REPLACE, so a new version replaces them.
std::string ClassroomFunctionsSql(const std::string& schema);

// What a pupil's role may call, with their argument types (for GRANT and for the check that the
// classroom was set up).
const std::vector<std::string>& PupilFunctions();
// The helpers the functions use, which no pupil calls.
const std::vector<std::string>& RuleHelpers();

// The refusals of the rules, by SQLSTATE.
namespace RefusalCode {
inline constexpr std::string_view BadName = "GB001";
inline constexpr std::string_view NameTaken = "GB002";
inline constexpr std::string_view RosterFull = "GB003";
inline constexpr std::string_view SaltChanged = "GB004";
inline constexpr std::string_view PasswordTaken = "GB005";
inline constexpr std::string_view WrongProof = "GB006";
inline constexpr std::string_view NotOnList = "GB007";
inline constexpr std::string_view BadGame = "GB008";
inline constexpr std::string_view GamesFull = "GB009";
inline constexpr std::string_view LastPlayer = "GB010";
} // namespace RefusalCode

} // namespace gallowsby
