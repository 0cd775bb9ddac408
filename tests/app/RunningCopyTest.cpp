#include "app/RunningCopy.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace gallowsby {
namespace {

using namespace std::chrono_literals;

// Runs a client on a thread of its own while the running copy answers on this one.
template <class Client> auto WhileServing(Client client) {
    auto result = std::async(std::launch::async, client);
    while (result.wait_for(5ms) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return result.get();
}

// A client of the running copy's socket as any program of the user could write it. Its calls give
// up after 20 s, so a copy that never drops it fails the test instead of hanging it.
class RawClient {
public:
    explicit RawClient(const std::string& folder) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(RunningCopySocket(folder));
        std::memcpy(address.sun_path, path.constData(), std::min<std::size_t>(path.size(), sizeof address.sun_path - 1));
        const timeval limit{20, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        connected_ = ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { ::close(fd_); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return connected_; }
    // Sends bytes until all are sent or the copy ends the connection; how many went.
    std::size_t Send(std::size_t total, char byte) {
        const std::string chunk(1 << 16, byte);
        std::size_t sent = 0;
        while (sent < total) {
            const ssize_t n = ::send(fd_, chunk.data(), std::min(chunk.size(), total - sent), MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        return sent;
    }
    // Waits for the copy to end the connection: true when it did (end of stream or reset).
    bool Dropped() {
        char byte = 0;
        const ssize_t n = ::recv(fd_, &byte, 1, 0);
        return n == 0 || (n < 0 && (errno == ECONNRESET || errno == EPIPE));
    }

private:
    int fd_;
    bool connected_ = false;
};

class RunningCopyTest : public ::testing::Test {
protected:
    const std::string folder = ::testing::TempDir() + "running-copy-" + std::to_string(::getpid());
    RunningCopyServer server{folder};
};

TEST_F(RunningCopyTest, AKnockIsAnswered) {
    ASSERT_TRUE(server.Listening());
    EXPECT_TRUE(WhileServing([&] { return AskRunningCopyToShow(folder); }));
}

// 64 MiB without a line end: the copy keeps no more than a short line and drops the client, whose
// sending then fails; later knocks are still answered.
TEST_F(RunningCopyTest, AClientThatSendsWithoutALineEndIsDropped) {
    ASSERT_TRUE(server.Listening());
    constexpr std::size_t total = 64u << 20;
    const std::size_t sent = WhileServing([&] {
        RawClient client(folder);
        return client.Connected() ? client.Send(total, 'x') : 0;
    });
    EXPECT_GT(sent, 0u);
    EXPECT_LT(sent, total);
    EXPECT_TRUE(WhileServing([&] { return AskRunningCopyToShow(folder); }));
}

// Clients that connect and then say nothing, or stop in the middle of a line, are dropped after a
// few seconds, not at once.
TEST_F(RunningCopyTest, IdleClientsAreDroppedAfterAFewSeconds) {
    ASSERT_TRUE(server.Listening());
    for (const std::string said : {"", "sh"}) {
        const auto start = std::chrono::steady_clock::now();
        const bool dropped = WhileServing([&] {
            RawClient client(folder);
            return client.Connected() && client.Send(said.size(), 's') == said.size() && client.Dropped();
        });
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_TRUE(dropped) << '"' << said << '"';
        EXPECT_GE(waited, 2s) << '"' << said << '"';
        EXPECT_LT(waited, 10s) << '"' << said << '"';
    }
}

} // namespace
} // namespace gallowsby
