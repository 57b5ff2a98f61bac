#include "ui/SingleInstance.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/OpenRequest.h"
#include "core/files/ReadFile.h"

namespace dk::ui {

namespace {

// A folder of this user's alone: a real folder (no link), owned by the user, closed to others.
bool isPrivateFolder(const QByteArray& path) {
  struct stat st {};
  return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
         (st.st_mode & 077) == 0;
}

QString socketFolder() {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && isPrivateFolder(runtime)) return QString::fromLocal8Bit(runtime);
  const QByteArray own = "/tmp/drakkenfold-" + QByteArray::number(::getuid());
  ::mkdir(own.constData(), 0700);
  return isPrivateFolder(own) ? QString::fromLocal8Bit(own) : QString();
}

// The display this program shows on: X, Wayland, or the platform (offscreen) when neither; the
// platform from the environment while there is no application object yet.
QString displayName() {
  QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
  if (display.isEmpty()) display = QGuiApplication::platformName();
  if (display.isEmpty()) display = qEnvironmentVariable("QT_QPA_PLATFORM").section(':', 0, 0);
  for (QChar& c : display)
    if (!c.isLetterOrNumber() && c != '.' && c != '-') c = '_';
  return display;
}

bool peerIsThisUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

bool fillAddress(sockaddr_un& address, const QByteArray& path) {
  if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
    return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  return true;
}

// One connection of a second start: its request read as it comes and answered once, within a
// second of the connection (a request not whole by then is refused, unopened). Closes the
// socket when it goes.
class Connection : public QObject {
 public:
  // The answer to the bytes so far; none while the request may still become whole.
  using Answer = std::function<std::optional<std::string>(std::string_view bytes)>;

  Connection(int fd, Answer answer, QObject* parent)
      : QObject(parent), fd_(fd), answer_(std::move(answer)), readable_(fd, QSocketNotifier::Read) {
    connect(&readable_, &QSocketNotifier::activated, this, &Connection::read);
    QTimer::singleShot(1000, this, [this] { end(kRefusedReply); });
  }
  ~Connection() override { ::close(fd_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

 private:
  void read() {
    char chunk[4096];
    ssize_t n = 0;
    while (bytes_.size() < kMaxOpenRequestBytes &&
           (n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0) {
      bytes_.append(chunk, static_cast<std::size_t>(n));
    }
    if (auto reply = answer_(bytes_)) return end(*reply);
    // The other side ended or failed before its request was whole: nothing to answer.
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) end("");
  }

  void end(std::string_view reply) {
    if (ended_) return;
    ended_ = true;
    readable_.setEnabled(false);
    // A reply of a few bytes on a socket nothing has been sent on yet goes at once.
    if (!reply.empty()) ::send(fd_, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    deleteLater();
  }

  int fd_;
  Answer answer_;
  QSocketNotifier readable_;
  std::string bytes_;
  bool ended_ = false;
};

}  // namespace

QString instanceSocketPath() {
  const QString folder = socketFolder();
  return folder.isEmpty() ? QString() : folder + "/drakkenfold-" + displayName() + ".socket";
}

bool handToRunningProgram(const QString& socketPath, const QStringList& files, int timeoutMs) {
  // Plain sockets: a start that only hands its files over makes no application object and no
  // connection to the window system.
  sockaddr_un address{};
  if (!fillAddress(address, socketPath.toLocal8Bit())) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const auto give = [fd](bool result) {
    ::close(fd);
    return result;
  };
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    return give(false);
  // Each step waits at most timeoutMs for the other side.
  const auto ready = [fd, timeoutMs](short event) {
    pollfd p{fd, event, 0};
    int n;
    while ((n = ::poll(&p, 1, timeoutMs)) < 0 && errno == EINTR) {
    }
    return n > 0;
  };
  std::vector<std::string> paths;
  for (const QString& file : files) paths.push_back(file.toStdString());
  const std::string request = formatOpenRequest(paths);
  for (std::size_t sent = 0; sent < request.size();) {
    if (!ready(POLLOUT)) return give(false);
    const ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return give(false);
    sent += static_cast<std::size_t>(n);
  }
  std::string reply;
  char buffer[64];
  while (reply.find('\n') == std::string::npos && ready(POLLIN)) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    reply.append(buffer, static_cast<std::size_t>(n));
  }
  return give(reply.rfind("OPENED ", 0) == 0 || reply == kRefusedReply);
}

InstanceServer::InstanceServer(QObject* parent) : QObject(parent) {}

InstanceServer::~InstanceServer() {
  if (listener_ < 0) return;
  ::close(listener_);
  struct stat st {};
  if (::lstat(path_.constData(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_)
    ::unlink(path_.constData());
}

bool InstanceServer::bindTo(const QByteArray& path) {
  sockaddr_un address{};
  if (!fillAddress(address, path)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return false;
  }
  // For this user alone (its folder is the user's alone as well).
  struct stat st {};
  if (::chmod(path.constData(), 0600) != 0 || ::listen(fd, 16) != 0 ||
      ::lstat(path.constData(), &st) != 0) {
    ::close(fd);
    ::unlink(path.constData());
    return false;
  }
  listener_ = fd;
  path_ = path;
  device_ = st.st_dev;
  inode_ = st.st_ino;
  auto* incoming = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(incoming, &QSocketNotifier::activated, this, &InstanceServer::serve);
  return true;
}

bool InstanceServer::listen(const QString& socketPath) {
  if (socketPath.isEmpty() || listener_ >= 0) return false;
  const QByteArray path = socketPath.toLocal8Bit();
  if (bindTo(path)) return true;
  // A socket a crashed program left behind (a running one has answered by now); anything but a
  // socket there is left alone.
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0 || !S_ISSOCK(st.st_mode)) return false;
  ::unlink(path.constData());
  return bindTo(path);
}

void InstanceServer::setOpener(Opener opener) {
  opener_ = std::move(opener);
  if (!waiting_.isEmpty()) opened_ = opener_(std::exchange(waiting_, {}));
}

void InstanceServer::take(const QStringList& files) {
  if (opener_) {
    opened_ = opener_(files);
  } else {
    waiting_ += files;
  }
}

void InstanceServer::serve() {
  int fd;
  while ((fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0) {
    if (!peerIsThisUser(fd)) {
      ::close(fd);
      continue;
    }
    new Connection(
        fd,
        [this](std::string_view bytes) -> std::optional<std::string> {
          const auto paths = parseOpenRequest(bytes);
          if (!paths) {
            if (openRequestIncomplete(bytes)) return std::nullopt;
            return kRefusedReply;
          }
          QStringList files;
          for (const std::string& path : *paths) {
            if (!isReadableRegularFile(path)) return kRefusedReply;
            files << QString::fromStdString(path);
          }
          // The answer goes first: opening may show a message box, which must not keep the
          // second start waiting until it gives up and starts on its own.
          QTimer::singleShot(0, this, [this, files] { take(files); });
          return openedReply(static_cast<std::size_t>(opened_));
        },
        this);
  }
}

}  // namespace dk::ui
