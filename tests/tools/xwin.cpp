// Test helper for the real window under Xvfb: find a shown window by its
// title, save it as PNG, or ask it to close as a window manager would.
//
//   tamberlin-xwin find TITLE TIMEOUT_MS     prints the window id
//   tamberlin-xwin shot WINDOW FILE.png
//   tamberlin-xwin close WINDOW
//   tamberlin-xwin resize WINDOW WIDTH HEIGHT   (and moves it to 0,0)
//   tamberlin-xwin hold TITLE     another program's window takes the keyboard
//                                 focus; prints "focused" once it has it and
//                                 keeps it until standard input closes
//
// Exit status: 0 done, 2 bad arguments or no display, 3 time-out (no such
// window appeared), 4 the window is gone, 5 another X error, 6 file error.
// Errors are explained on standard error.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

enum ExitCode { kDone = 0, kUsage = 2, kTimeOut = 3, kGone = 4, kXError = 5, kFileError = 6 };

// Windows come and go while we look (other clients, SDL's own helpers): a
// request on one that vanished must not end the program as Xlib's default
// handler would. Errors are counted and the last one kept.
int errorCount = 0;
unsigned char lastError = 0;
unsigned char lastRequest = 0;

int OnXError(Display*, XErrorEvent* e) {
  ++errorCount;
  lastError = e->error_code;
  lastRequest = e->request_code;
  return 0;
}

// Runs the requests so far and tells whether any of them failed.
bool Failed(Display* d) {
  XSync(d, False);
  const bool failed = errorCount > 0;
  errorCount = 0;
  return failed;
}

int ErrorStatus(Display* d, const char* what) {
  char text[256] = {};
  XGetErrorText(d, lastError, text, sizeof text);
  std::fprintf(stderr, "tamberlin-xwin: %s: X error %d (%s) on request %d\n", what, lastError, text, lastRequest);
  return lastError == BadWindow || lastError == BadDrawable ? kGone : kXError;
}

std::string TitleOf(Display* d, Window w) {
  Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
  Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success &&
      data) {
    std::string title(reinterpret_cast<char*>(data), count);
    XFree(data);
    return title;
  }
  char* name = nullptr;
  if (XFetchName(d, w, &name) && name) {
    std::string title(name);
    XFree(name);
    return title;
  }
  return {};
}

bool Viewable(Display* d, Window w) {
  XWindowAttributes attributes{};
  const bool got = XGetWindowAttributes(d, w, &attributes);
  return !Failed(d) && got && attributes.map_state == IsViewable;
}

// A window that vanished during the walk is skipped with its subtree.
Window Search(Display* d, Window w, const std::string& title) {
  const std::string name = TitleOf(d, w);
  if (Failed(d)) return 0;
  if (name == title && Viewable(d, w)) return w;
  Window root, parent, *children = nullptr;
  unsigned int n = 0;
  const bool listed = XQueryTree(d, w, &root, &parent, &children, &n);
  if (Failed(d) || !listed) {
    if (children) XFree(children);
    return 0;
  }
  Window found = 0;
  for (unsigned int i = 0; i < n && !found; ++i) found = Search(d, children[i], title);
  if (children) XFree(children);
  return found;
}

int Shot(Display* d, Window w, const char* path) {
  XWindowAttributes attributes;
  const bool got = XGetWindowAttributes(d, w, &attributes);
  if (Failed(d) || !got) return ErrorStatus(d, "cannot read the window's attributes");
  if (attributes.map_state != IsViewable) {
    std::fprintf(stderr, "tamberlin-xwin: window %lu is not shown\n", w);
    return kGone;
  }
  XImage* image = XGetImage(d, w, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (Failed(d) || !image) {
    if (image) XDestroyImage(image);
    return ErrorStatus(d, "cannot read the window's pixels");
  }
  FILE* file = std::fopen(path, "wb");
  if (!file) {
    std::fprintf(stderr, "tamberlin-xwin: cannot write %s\n", path);
    XDestroyImage(image);
    return kFileError;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    std::fprintf(stderr, "tamberlin-xwin: cannot write %s\n", path);
    std::fclose(file);
    return kFileError;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, attributes.width, attributes.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Tests photograph the window many times while waiting for a screen: speed over size.
  png_set_compression_level(png, 1);
  png_set_filter(png, 0, PNG_FILTER_NONE);
  png_write_info(png, info);
  std::vector<png_byte> row(std::size_t(attributes.width) * 3);
  for (int y = 0; y < attributes.height; ++y) {
    for (int x = 0; x < attributes.width; ++x) {
      unsigned long p = XGetPixel(image, x, y);
      row[3 * x] = (p >> 16) & 0xFF;
      row[3 * x + 1] = (p >> 8) & 0xFF;
      row[3 * x + 2] = p & 0xFF;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  const bool written = std::fclose(file) == 0;
  XDestroyImage(image);
  if (!written) {
    std::fprintf(stderr, "tamberlin-xwin: cannot write %s\n", path);
    return kFileError;
  }
  return kDone;
}

int Close(Display* d, Window w) {
  XWindowAttributes attributes;
  const bool got = XGetWindowAttributes(d, w, &attributes);
  if (Failed(d) || !got) return ErrorStatus(d, "cannot find the window to close");
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = w;
  event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &event);
  // Make sure the server has taken the request before this program leaves.
  if (Failed(d)) return ErrorStatus(d, "cannot send the close request");
  return kDone;
}

// Moved to the screen's corner too, so that all of it can be photographed.
int Resize(Display* d, Window w, unsigned width, unsigned height) {
  XMoveResizeWindow(d, w, 0, 0, width, height);
  if (Failed(d)) return ErrorStatus(d, "cannot resize the window");
  return kDone;
}

// A small window in the screen's lower right corner, clear of the game's.
constexpr int kHoldSize = 16;

int Hold(Display* d, const char* title) {
  const int screen = DefaultScreen(d);
  const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), DisplayWidth(d, screen) - kHoldSize,
                                       DisplayHeight(d, screen) - kHoldSize, kHoldSize, kHoldSize, 0,
                                       BlackPixel(d, screen), WhitePixel(d, screen));
  XStoreName(d, w, title);
  XSelectInput(d, w, StructureNotifyMask | FocusChangeMask);
  XMapWindow(d, w);
  XEvent e;
  do XNextEvent(d, &e);
  while (e.type != MapNotify);
  XSetInputFocus(d, w, RevertToPointerRoot, CurrentTime);
  do XNextEvent(d, &e);
  while (e.type != FocusIn);
  if (Failed(d)) return ErrorStatus(d, "cannot take the focus");
  std::printf("focused\n");
  std::fflush(stdout);
  char c;
  while (read(STDIN_FILENO, &c, 1) > 0) {
  }
  return kDone;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: tamberlin-xwin find TITLE TIMEOUT_MS | shot WINDOW FILE | close WINDOW | "
                 "resize WINDOW W H | hold TITLE\n");
    return kUsage;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "tamberlin-xwin: no display\n");
    return kUsage;
  }
  XSetErrorHandler(OnXError);
  const std::string command = argv[1];
  int status = kUsage;
  if (command == "find" && argc == 4) {
    const int timeout = std::atoi(argv[3]);
    status = kTimeOut;
    for (int waited = 0; waited <= timeout; waited += 50) {
      if (Window w = Search(d, DefaultRootWindow(d), argv[2])) {
        std::printf("%lu\n", w);
        status = kDone;
        break;
      }
      usleep(50000);
    }
    if (status == kTimeOut)
      std::fprintf(stderr, "tamberlin-xwin: no shown window titled \"%s\" within %d ms\n", argv[2], timeout);
  } else if (command == "shot" && argc == 4) {
    status = Shot(d, std::strtoul(argv[2], nullptr, 0), argv[3]);
  } else if (command == "resize" && argc == 5) {
    status = Resize(d, std::strtoul(argv[2], nullptr, 0), static_cast<unsigned>(std::atoi(argv[3])),
                    static_cast<unsigned>(std::atoi(argv[4])));
  } else if (command == "hold" && argc == 3) {
    status = Hold(d, argv[2]);
  } else if (command == "close" && argc == 3) {
    status = Close(d, std::strtoul(argv[2], nullptr, 0));
  } else {
    std::fprintf(stderr, "tamberlin-xwin: bad arguments\n");
  }
  XSync(d, False);
  XCloseDisplay(d);
  return status;
}
