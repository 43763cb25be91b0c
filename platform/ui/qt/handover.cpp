// The instance holds a lock on C:\WINDOWS\<class>.LCK, which ends with the process however that dies, and
// receives on the datagram socket <class>.SCK beside it. A datagram is a list of paths, each ended by NUL.
#include "platform/ui/qt/handover.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QPointer>
#include <QSocketNotifier>
#include <cstdio>

#include "platform/os/ascii.h"
#include "platform/os/drives.h"
#include "platform/ui/instance.h"
#include "platform/ui/qt/queue.h"
#include "platform/ui/qt/state.h"
#include "platform/ui/window.h"

namespace ui {

using namespace qt;

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr std::size_t kLargestDatagram = 64 * 1024;
constexpr int kSendAttempts = 100;
constexpr useconds_t kPauseBetweenAttempts = 20'000;

class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }
    operator int() const { return number_; }

private:
    int number_;
};

class Rendezvous {
public:
    explicit Rendezvous(std::string_view frame_class)
        : name_(os::to_lower(frame_class)),
          directory_(
              open(os::host_path("C:\\WINDOWS").value_or({}).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {
        // Going by the descriptor keeps the address short, however deep the drive lies.
        address_.sun_family = AF_UNIX;
        std::snprintf(address_.sun_path, sizeof address_.sun_path, "/proc/self/fd/%d/%s.sck", int{directory_},
                      name_.c_str());
    }

    int OpenLockFile() const {
        return openat(directory_, (name_ + ".lck").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
    }

    bool Bind(int socket) const {
        unlink(address_.sun_path);
        return fchmod(socket, kOwnerOnly) == 0 && bind(socket, Address(), sizeof address_) == 0;
    }

    bool Connect(int socket) const { return connect(socket, Address(), sizeof address_) == 0; }

private:
    const sockaddr* Address() const { return reinterpret_cast<const sockaddr*>(&address_); }

    std::string name_;
    Descriptor directory_;
    sockaddr_un address_{};
};

struct Instance {
    std::string frame_class;
    Descriptor lock;
    Descriptor socket;
};

int new_socket() {
    return socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

void receive_files(Window frame) {
    std::string datagram(kLargestDatagram, '\0');
    const ssize_t size = recv(state<Instance>().socket, datagram.data(), datagram.size(), 0);
    if (size < 0) return;
    datagram.resize(size);
    activate_window(frame);
    for (const std::string& path : os::split(datagram, std::string_view("", 1)))
        post_message({.window = frame, .id = WM_OPENFILE, .files = {path}});
}

}  // namespace

void qt::listen_for_handover(std::string_view frame_class, Window frame, QObject* owner) {
    const Instance& instance = state<Instance>();
    if (instance.socket < 0 || instance.frame_class != frame_class) return;
    auto* notifier = new QSocketNotifier(instance.socket, QSocketNotifier::Read, owner);
    // The datagram is read when the loop takes the message, outside Qt's frames, so that memory running
    // out there ends only this handover. Until then the notifier rests, or it would queue one per wait.
    QObject::connect(notifier, &QSocketNotifier::activated, [frame, notifier = QPointer(notifier)] {
        notifier->setEnabled(false);
        queue_posted({}, [frame, notifier](Message&) {
            if (notifier) notifier->setEnabled(true);
            receive_files(frame);
            return false;
        });
    });
}

bool claim_instance(std::string_view frame_class) {
    Instance& instance = state<Instance>();
    if (instance.frame_class == frame_class) return true;
    const Rendezvous place(frame_class);
    Descriptor lock(place.OpenLockFile());
    // On a drive that can't be written there is no finding another instance, and no reason not to run.
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;

    instance.frame_class = frame_class;
    instance.lock = std::move(lock);
    Descriptor socket(new_socket());
    if (place.Bind(socket)) instance.socket = std::move(socket);
    return true;
}

bool is_instance_running(std::string_view frame_class) {
    return Rendezvous(frame_class).Connect(Descriptor(new_socket()));
}

bool send_to_instance(std::string_view frame_class, const std::vector<std::string>& files) {
    std::string datagram;
    for (const std::string& file : files)
        datagram += file + '\0';
    if (datagram.size() > kLargestDatagram) return false;

    // The instance may have taken its lock a moment ago, and not yet have its socket.
    const Rendezvous place(frame_class);
    const Descriptor socket(new_socket());
    for (int attempt = 0; attempt < kSendAttempts; ++attempt) {
        if (place.Connect(socket) && send(socket, datagram.data(), datagram.size(), 0) >= 0) return true;
        usleep(kPauseBetweenAttempts);
    }
    return false;
}

}  // namespace ui
