// One computer on a shared roster, for the server tests: its own connection, state and services,
// the stores read at once; and the database a connection string names.
#pragma once

#include "support/Doubles.h"

#include "core/server/ServerStore.h"
#include "core/store/Stores.h"

#include <gtest/gtest.h>

#include <string>

namespace gallowsby::test {

struct Computer {
    explicit Computer(const std::string& connection) : store(connection) {
        state.SetHome(store);
        EXPECT_TRUE(state.Home().Load(state, services.Bundle));
    }
    TestServices services;
    ServerStore store;
    AppState state;
};

inline std::string DatabaseName(const std::string& connection) {
    const auto from = connection.find("dbname=") + 7;
    return connection.substr(from, connection.find(' ', from) - from);
}

} // namespace gallowsby::test
