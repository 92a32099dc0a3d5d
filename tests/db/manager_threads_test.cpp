// Alarm inserts from several device threads, a query and the close at quit
// running at the same time.
#include "managertestsupport.h"
#include "waitfor.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// Sends standard output to a file while it lives (every query prints its rows).
class RedirectStdout {
public:
    explicit RedirectStdout(const std::string& path) {
        fflush(stdout);
        m_saved = ::dup(1);
        int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(file, 1);
        ::close(file);
    }
    ~RedirectStdout() {
        fflush(stdout);
        ::dup2(m_saved, 1);
        ::close(m_saved);
    }

private:
    int m_saved;
};

}  // namespace

TEST_F(ManagerTest, InsertsQueryAndCloseFromSeveralThreads) {
    QBRQSqlite3DBManager& m = Open();
    const jqtest::VerboseLog verbose;  // the printed rows are part of what the threads race on
    const QtMessageHandler previous = qInstallMessageHandler(Quiet);

    constexpr int kThreads = 4;
    constexpr int kInsertsEach = 30;
    std::atomic<int> succeeded{0};
    std::atomic<int> failedAfterClose{0};
    std::atomic<bool> closing{false};
    std::atomic<bool> closed{false};
    std::atomic<bool> badFailure{false};
    std::atomic<bool> readerSawRows{false};
    {
        RedirectStdout redirect(m_dir.filePath("stdout.txt").toStdString());
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                for (int i = 0; i < kInsertsEach; ++i) {
                    BRQAlarmLogInfo info;
                    info.did = QString("DID-%1").arg(t);
                    info.event_type = 1 + i % 3;
                    const bool wasClosed = closed.load();
                    if (m.InsertOneAlarmInfo(info)) {
                        if (wasClosed) badFailure = true;  // an insert after the close
                        ++succeeded;
                    } else if (closing.load()) {
                        ++failedAfterClose;
                    } else {
                        badFailure = true;  // failed while open
                    }
                }
            });
        }
        std::thread reader([&] {
            while (!closed.load()) {
                const QList<BRQAlarmLogInfo> rows = m.GetAllAlarmLogInfo();
                for (const BRQAlarmLogInfo& row : rows)
                    if (row.rid <= 0 || !row.did.startsWith("DID-")) badFailure = true;
                if (!rows.isEmpty()) readerSawRows = true;
                m.GetTheAllAlarmLogInfoByTime("2015-03-07");
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        // Close only once the reader has printed rows, so the close really cuts into reads.
        const auto deadline = std::chrono::steady_clock::now() + jqtest::Scaled(std::chrono::milliseconds(30000));
        while ((succeeded.load() < kThreads * kInsertsEach / 3 || !readerSawRows.load()) &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        closing = true;
        m.CloseDB();
        closed = true;
        for (auto& t : threads) t.join();
        reader.join();
    }
    qInstallMessageHandler(previous);
    printf("inserted %d, refused after the close %d\n", succeeded.load(), failedAfterClose.load());

    EXPECT_FALSE(badFailure.load());
    // No statement failed: every refusal came from the closed database.
    QFile printed(m_dir.filePath("stdout.txt"));
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QByteArray output = printed.readAll();
    EXPECT_FALSE(output.contains("exception:")) << output.left(2000).toStdString();
    EXPECT_TRUE(output.contains("0=1 1="));
    EXPECT_FALSE(m.CheckDatabaseStatus());
    EXPECT_EQ(succeeded.load() + failedAfterClose.load(), kThreads * kInsertsEach);
    // Every insert reported as done is in the file; none after the close.
    EXPECT_EQ(Tool("select count(*) from TB_ALARM_LOG;"), std::to_string(succeeded.load()) + "\n");
    EXPECT_EQ(Tool("pragma integrity_check;"), "ok\n");
    EXPECT_FALSE(m.InsertOneAlarmInfo(BRQAlarmLogInfo()));
}
