#include "platform/watch.h"

#include <pthread.h>
#include <signal.h>
#include <sys/inotify.h>

#include <array>
#include <asio.hpp>
#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/unique_fd.h"

namespace platform {

struct WorkerPool::Impl {
    explicit Impl(std::size_t threadCount) : pool(threadCount) {}
    asio::thread_pool pool;
};

WorkerPool::WorkerPool(std::size_t threadCount)
    : impl_(std::make_unique<Impl>(threadCount > 0 ? threadCount : 1)) {}

WorkerPool::~WorkerPool() {
    impl_->pool.stop();
    impl_->pool.join();
}

void WorkerPool::runAfter(std::chrono::milliseconds delay, std::function<void()> job) {
    auto timer = std::make_shared<asio::steady_timer>(impl_->pool.get_executor(), delay);
    // The handler owns the timer, so the timer lives exactly until the job has run.
    timer->async_wait([timer, job = std::move(job)](const asio::error_code& error) {
        if (!error) job();
    });
}

struct FolderWatch::Impl : std::enable_shared_from_this<FolderWatch::Impl> {
    Impl(asio::thread_pool& pool, int fd, std::function<void()> change)
        : strand(asio::make_strand(pool)), stream(strand, fd), onChange(std::move(change)) {}

    // One read at a time: its handler runs on the strand, so the calls never overlap.
    void arm() {
        stream.async_read_some(
            asio::buffer(buffer),
            [self = shared_from_this()](const asio::error_code& error, std::size_t /*bytes*/) {
                if (self->cancelled || error == asio::error::operation_aborted) return;
                if (error && error != asio::error::would_block && error != asio::error::try_again &&
                    error != asio::error::interrupted) {
                    return;
                }
                // The events are only a hint that the entries changed, the queue overflow
                // included: the owner lists the folder again, so their details do not matter.
                if (!error) self->onChange();
                if (!self->cancelled) self->arm();
            });
    }

    asio::strand<asio::thread_pool::executor_type> strand;
    asio::posix::stream_descriptor stream;
    std::function<void()> onChange;
    // Big enough for many events at once; the kernel never splits one event across reads.
    alignas(inotify_event) std::array<char, 64 * 1024> buffer{};
    bool cancelled = false;  // touched on the strand only
};

FolderWatch::FolderWatch(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

FolderWatch::~FolderWatch() { cancel(); }

std::unique_ptr<FolderWatch> FolderWatch::open(WorkerPool& pool,
                                               const std::filesystem::path& folder,
                                               std::function<void()> onChange, std::string* error) {
    UniqueFd fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!fd) {
        if (error) *error = std::generic_category().message(errno);
        return nullptr;
    }
    constexpr std::uint32_t kEntryChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
    constexpr std::uint32_t kFolderGone = IN_DELETE_SELF | IN_MOVE_SELF;
    if (::inotify_add_watch(fd.get(), folder.c_str(), kEntryChanges | kFolderGone | IN_ONLYDIR) <
        0) {
        if (error) *error = std::generic_category().message(errno);
        return nullptr;
    }
    auto impl = std::make_shared<Impl>(pool.impl().pool, fd.release(), std::move(onChange));
    asio::post(impl->strand, [impl] { impl->arm(); });
    return std::make_unique<FolderWatch>(impl);
}

void FolderWatch::cancel() {
    if (!impl_) return;
    asio::post(impl_->strand, [impl = impl_] {
        impl->cancelled = true;
        asio::error_code ignored;
        impl->stream.close(ignored);
    });
    impl_.reset();
}

namespace {
sigset_t stopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}
}  // namespace

void holdStopSignals() {
    const sigset_t set = stopSignals();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

StopSignal waitForStopSignal() {
    asio::io_context io;
    asio::signal_set signals(io);
    asio::error_code ignored;
    signals.add(SIGINT, ignored);
    signals.add(SIGTERM, ignored);
    signals.add(SIGHUP, ignored);
    int received = 0;
    // The handler runs inside io.run() on this thread, not in signal context, so whoever
    // receives the answer may lock and allocate freely.
    const auto wait = [&] {
        signals.async_wait([&](const asio::error_code& error, int number) {
            if (!error) received = number;
        });
    };
    wait();
    // Only now may a held signal reach this thread, where Asio's own handler takes it.
    const sigset_t set = stopSignals();
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    for (;;) {
        io.run();
        if (received == SIGINT) return StopSignal::Interrupt;
        if (received == SIGTERM) return StopSignal::Terminate;
        if (received == SIGHUP) return StopSignal::Hangup;
        io.restart();
        wait();
    }
}

void ignoreBrokenPipe() { ::signal(SIGPIPE, SIG_IGN); }

}  // namespace platform
