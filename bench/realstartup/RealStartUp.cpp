// Starts the real program on the X display of DISPLAY, answers nothing, and reports what its
// start costs: the CPU time of all its threads from exec until the introduction's box is on
// the screen, its peak resident memory, and the CPU it takes over the idle seconds that
// follow while the box waits over the house street. The idle seconds start one second after
// the box came, once it and the window under it are painted; that second is reported apart.
// A measurement, not a test: it prints figures and fails only when the box never comes.
//
//   rozu_real_startup [--idle SECONDS] [--timeout SECONDS] PROGRAM
//
// One line of figures, as key=value pairs, on standard output.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr const char* kIntroductionTitle = "Varo:";

int64_t nanos(clockid_t clock) {
  timespec t{};
  if (clock_gettime(clock, &t) != 0) return -1;
  return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Scheduler ticks (user + system) of the whole process, dead threads included.
long ticks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = all.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(all.substr(close + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; fields >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) {
      stime = std::stol(field);
      break;
    }
  }
  return utime + stime;
}

// A "Name: value kB" line of /proc/PID/status, as a number.
long status(pid_t pid, const char* key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(key, 0) == 0 && line.size() > std::strlen(key) && line[std::strlen(key)] == ':') {
      return std::atol(line.c_str() + std::strlen(key) + 1);
    }
  }
  return -1;
}

// The CPU time of the main thread alone, from the scheduler.
int64_t mainThreadNanos(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/schedstat");
  int64_t ns = -1;
  in >> ns;
  return ns;
}

std::string windowName(xcb_connection_t* x, xcb_window_t window) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(x, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(x, cookie, nullptr);
  if (!reply) return {};
  std::string name(static_cast<const char*>(xcb_get_property_value(reply)),
                   size_t(xcb_get_property_value_length(reply)));
  std::free(reply);
  return name;
}

[[noreturn]] void usage() {
  std::fprintf(stderr, "usage: rozu_real_startup [--idle SECONDS] [--timeout SECONDS] PROGRAM\n");
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  int idleSeconds = 10, timeoutSeconds = 60;
  int arg = 1;
  for (; arg < argc && std::strncmp(argv[arg], "--", 2) == 0; arg += 2) {
    if (arg + 1 >= argc) usage();
    if (std::strcmp(argv[arg], "--idle") == 0) idleSeconds = std::atoi(argv[arg + 1]);
    else if (std::strcmp(argv[arg], "--timeout") == 0) timeoutSeconds = std::atoi(argv[arg + 1]);
    else usage();
  }
  if (arg != argc - 1) usage();
  const char* program = argv[arg];

  // Watch the display before the program starts, so no window of it goes unseen.
  int screenNumber = 0;
  xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "rozu_real_startup: no X display (set DISPLAY)\n");
    return 2;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  const xcb_window_t root = screens.data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);

  const int64_t wallStart = nanos(CLOCK_MONOTONIC);
  const pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    close(xcb_get_file_descriptor(x));
    // Nothing is answered, and nothing the program says is wanted.
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  clockid_t cpu{};
  if (clock_getcpuclockid(pid, &cpu) != 0) return 2;

  // Wait for the introduction's box to be mapped.
  bool shown = false;
  const int64_t deadline = wallStart + int64_t(timeoutSeconds) * 1000000000;
  int64_t cpuToBox = 0, mainToBox = 0, wallToBox = 0;
  long ticksAtBox = 0, threadsAtBox = 0, hwmAtBox = 0;
  while (!shown) {
    const int64_t left = deadline - nanos(CLOCK_MONOTONIC);
    if (left <= 0 || waitpid(pid, nullptr, WNOHANG) == pid) break;
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    poll(&fd, 1, int(left / 1000000) + 1);
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && !shown) {
        const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (windowName(x, map->window) == kIntroductionTitle) {
          cpuToBox = nanos(cpu);
          mainToBox = mainThreadNanos(pid);
          wallToBox = nanos(CLOCK_MONOTONIC) - wallStart;
          ticksAtBox = ticks(pid);
          threadsAtBox = status(pid, "Threads");
          hwmAtBox = status(pid, "VmHWM");
          shown = true;
        }
      }
      std::free(event);
    }
    if (xcb_connection_has_error(x)) break;
  }
  if (!shown) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::fprintf(stderr, "rozu_real_startup: the introduction's box did not come\n");
    return 1;
  }

  // The box and the window are painted; then the idle seconds: the box waits, nothing is answered.
  const timespec settle{1, 0};
  nanosleep(&settle, nullptr);
  const int64_t cpuBeforeIdle = nanos(cpu);
  const long ticksBeforeIdle = ticks(pid);
  const timespec idle{idleSeconds, 0};
  nanosleep(&idle, nullptr);
  const int64_t cpuIdle = nanos(cpu) - cpuBeforeIdle;
  const long ticksIdle = ticks(pid) - ticksBeforeIdle;
  const long hwm = status(pid, "VmHWM");
  const long threads = status(pid, "Threads");
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  xcb_disconnect(x);

  std::printf(
      "cpu_to_intro_ms=%.1f main_thread_ms=%.1f other_threads_ms=%.1f ticks_to_intro=%ld wall_to_intro_ms=%.0f "
      "threads_at_intro=%ld rss_peak_at_intro_mb=%.1f cpu_painting_intro_ms=%.1f rss_peak_mb=%.1f idle_s=%d "
      "idle_cpu_ms=%.2f idle_ticks=%ld threads_idle=%ld\n",
      cpuToBox / 1e6, mainToBox / 1e6, (cpuToBox - mainToBox) / 1e6, ticksAtBox, wallToBox / 1e6, threadsAtBox,
      hwmAtBox / 1024.0, (cpuBeforeIdle - cpuToBox) / 1e6, hwm / 1024.0, idleSeconds, cpuIdle / 1e6, ticksIdle,
      threads);
  return 0;
}
