/*
 * Turns the compositor's idle and resume events into two blocking waits. Open connects, and Start
 * binds the globals and requests one notification. The listeners, run while events are dispatched,
 * store the latest state in idle_, which WaitUntil compares with the state it wants. Between
 * dispatches ReadEvents sleeps on the connection and the signal descriptor together. A lost
 * connection leaves its reason in failure_; a termination signal ends the wait without one.
 */
#include "platform/wayland/idle_watch.h"

#include <ext-idle-notify-v1-client-protocol.h>
#include <kde-idle-client-protocol.h>
#include <poll.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/linux/locale_texts.h"
#include "platform/linux/termination_signals.h"

namespace {

class WaylandIdleWatch final : public IdleWatch {
 public:
  // The watch takes over the display and disconnects it in the destructor; the signal descriptor
  // is only borrowed and is not closed here.
  WaylandIdleWatch(wl_display* display, int signals) : display_(display), signals_(signals) {}
  ~WaylandIdleWatch() override;

  // Binds the first seat and an idle protocol, and asks to be told of
  // `seconds` of idleness; false with the reason in `error`.
  bool Start(int seconds, std::string& error);

  bool WaitForIdle() override { return WaitUntil(true); }
  bool WaitForResume() override { return WaitUntil(false); }
  std::string Failure() const override { return failure_; }
  void Flush() override { wl_display_flush(display_); }
  void LeaveToParent() override;

 private:
  static void Announced(void* data, wl_registry* registry, std::uint32_t name,
                        const char* interface, std::uint32_t version);
  // libwayland aborts on an event whose listener entry is null, so this handler must exist
  // although it has nothing to do.
  static void Withdrawn(void*, wl_registry*, std::uint32_t) {}
  static void Idled(void* data, ext_idle_notification_v1*) { Told(data, true); }
  static void Resumed(void* data, ext_idle_notification_v1*) { Told(data, false); }
  static void KdeIdled(void* data, org_kde_kwin_idle_timeout*) { Told(data, true); }
  static void KdeResumed(void* data, org_kde_kwin_idle_timeout*) { Told(data, false); }
  static void Told(void* data, bool idle) { static_cast<WaylandIdleWatch*>(data)->idle_ = idle; }

  // Dispatches the connection's events until the compositor's last word is
  // `idle`; false as the waits.
  bool WaitUntil(bool idle);
  // Blocks until the connection has events or a termination signal came,
  // and reads the events; false as the waits.
  bool ReadEvents();
  bool ConnectionLost();

  static constexpr wl_registry_listener kRegistryListener = {Announced, Withdrawn};
  static constexpr ext_idle_notification_v1_listener kNotificationListener = {Idled, Resumed};
  static constexpr org_kde_kwin_idle_timeout_listener kKdeTimeoutListener = {KdeIdled, KdeResumed};

  wl_display* display_;
  int signals_;
  wl_registry* registry_ = nullptr;
  wl_seat* seat_ = nullptr;
  ext_idle_notifier_v1* notifier_ = nullptr;
  org_kde_kwin_idle* kdeIdle_ = nullptr;
  ext_idle_notification_v1* notification_ = nullptr;
  org_kde_kwin_idle_timeout* kdeTimeout_ = nullptr;
  bool idle_ = false;  // the compositor's last word
  std::string failure_;
};

void WaylandIdleWatch::Announced(void* data, wl_registry* registry, std::uint32_t name,
                                 const char* interface, std::uint32_t) {
  WaylandIdleWatch& watch = *static_cast<WaylandIdleWatch*>(data);
  const auto bind = [&](const wl_interface& bound) {
    // Version 1 is bound whatever version is announced, so no event of a later version can arrive
    // that the listeners have no entry for.
    return wl_registry_bind(registry, name, &bound, 1);
  };
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && !watch.seat_) {
    watch.seat_ = static_cast<wl_seat*>(bind(wl_seat_interface));
  } else if (std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0) {
    watch.notifier_ = static_cast<ext_idle_notifier_v1*>(bind(ext_idle_notifier_v1_interface));
  } else if (std::strcmp(interface, org_kde_kwin_idle_interface.name) == 0) {
    watch.kdeIdle_ = static_cast<org_kde_kwin_idle*>(bind(org_kde_kwin_idle_interface));
  }
}

bool WaylandIdleWatch::Start(int seconds, std::string& error) {
  registry_ = wl_display_get_registry(display_);
  wl_registry_add_listener(registry_, &kRegistryListener, this);
  // The roundtrip returns once the compositor has answered the registry request, so Announced has
  // by then run for the globals it offers, and the checks below can rely on the members.
  if (wl_display_roundtrip(display_) < 0) {
    ConnectionLost();
    error = failure_;
    return false;
  }
  if (!notifier_ && !kdeIdle_) {
    error = LocaleText(
        N_("the Wayland compositor tells no idleness (it offers neither ext-idle-notify-v1 nor "
           "KDE's idle protocol), which -when-idle needs"));
    return false;
  }
  if (!seat_) {
    error = LocaleText(N_("the Wayland compositor has no seat whose idleness could be watched"));
    return false;
  }
  // Both protocols take milliseconds in 32 unsigned bits, which hold up to 4294967 seconds.
  const auto milliseconds = static_cast<std::uint32_t>(seconds) * 1000;
  if (notifier_) {
    notification_ = ext_idle_notifier_v1_get_idle_notification(notifier_, milliseconds, seat_);
    ext_idle_notification_v1_add_listener(notification_, &kNotificationListener, this);
  } else {
    kdeTimeout_ = org_kde_kwin_idle_get_idle_timeout(kdeIdle_, seat_, milliseconds);
    org_kde_kwin_idle_timeout_add_listener(kdeTimeout_, &kKdeTimeoutListener, this);
  }
  // A request the compositor refuses shows here, not at the first wait.
  if (wl_display_roundtrip(display_) < 0) {
    ConnectionLost();
    error = failure_;
    return false;
  }
  return true;
}

WaylandIdleWatch::~WaylandIdleWatch() {
  // After LeaveToParent there is nothing to destroy. Otherwise the objects go before the
  // connection they belong to, and each is checked because Start may have failed before making it.
  if (!display_) return;
  if (notification_) ext_idle_notification_v1_destroy(notification_);
  if (kdeTimeout_) org_kde_kwin_idle_timeout_release(kdeTimeout_);
  if (notifier_) ext_idle_notifier_v1_destroy(notifier_);
  if (kdeIdle_) org_kde_kwin_idle_destroy(kdeIdle_);
  if (seat_) wl_seat_destroy(seat_);
  if (registry_) wl_registry_destroy(registry_);
  wl_display_disconnect(display_);
}

// The parent's socket is closed here; the memory of its objects is left as it is.
void WaylandIdleWatch::LeaveToParent() {
  // This closes only the child's copy of the descriptor; the parent's stays open. The null
  // display_ then keeps the destructor from touching the connection, and no wait or Flush may
  // follow.
  close(wl_display_get_fd(display_));
  display_ = nullptr;
}

bool WaylandIdleWatch::WaitUntil(bool idle) {
  for (;;) {
    // The state is compared only after the whole queue is dispatched: an idle event with a resume
    // right behind it leaves idle_ false, and a wait for idleness goes on.
    if (wl_display_dispatch_pending(display_) < 0) return ConnectionLost();
    if (idle_ == idle) return true;
    if (!ReadEvents()) return false;
  }
}

bool WaylandIdleWatch::ReadEvents() {
  // Events read meanwhile are queued: they are dispatched first.
  if (wl_display_prepare_read(display_) != 0) return true;
  // After a successful prepare, each way out must either cancel the read or carry it out. EAGAIN
  // means that the socket is full: the unsent rest stays buffered and is no failure.
  if (wl_display_flush(display_) < 0 && errno != EAGAIN) {
    wl_display_cancel_read(display_);
    return ConnectionLost();
  }
  // poll ignores a negative descriptor, so -1 in signals_ simply leaves the connection as the only
  // thing waited for.
  pollfd waits[2] = {{wl_display_get_fd(display_), POLLIN, 0}, {signals_, POLLIN, 0}};
  if (poll(waits, 2, -1) < 0 && errno != EINTR) {
    wl_display_cancel_read(display_);
    return ConnectionLost();
  }
  // This comes before the events are read, so a termination signal wins when both are ready.
  if (TerminationRequested(signals_)) {
    wl_display_cancel_read(display_);
    return false;
  }
  // Reached when poll was interrupted, for example; WaitUntil then starts another round. A hang-up
  // sets revents even though only POLLIN was asked for, so it goes on to the read.
  if (waits[0].revents == 0) {
    wl_display_cancel_read(display_);
    return true;
  }
  // A closed or broken connection fails here.
  return wl_display_read_events(display_) == 0 || ConnectionLost();
}

// Returns false so that callers can hand the result straight on. When the display has recorded no
// error, as after a failed poll, errno supplies the reason.
bool WaylandIdleWatch::ConnectionLost() {
  const int error = wl_display_get_error(display_);
  failure_ = FillIn(LocaleText(N_("lost the connection to the Wayland compositor: %s")),
                    {std::strerror(error != 0 ? error : errno)});
  return false;
}

}  // namespace

std::unique_ptr<IdleWatch> IdleWatch::Open(int seconds, int signals, std::string& error) {
  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    // libwayland falls back to wayland-0 when the variable is unset, so the message names the
    // socket that was tried.
    error = FillIn(LocaleText(N_("cannot connect to the Wayland compositor \"%s\"")),
                   {name ? name : "wayland-0"});
    return nullptr;
  }
  auto watch = std::make_unique<WaylandIdleWatch>(display, signals);
  // On failure the watch's destructor releases what Start had bound and disconnects.
  if (!watch->Start(seconds, error)) return nullptr;
  return watch;
}
