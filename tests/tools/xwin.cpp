// Test helper for the real window under Xvfb: find a top-level window by its
// title, save it as PNG, or ask it to close as a window manager would.
//
//   tamberlin-xwin find TITLE TIMEOUT_MS     prints the window id
//   tamberlin-xwin shot WINDOW FILE.png
//   tamberlin-xwin close WINDOW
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

Window Search(Display* d, Window w, const std::string& title) {
  if (TitleOf(d, w) == title) return w;
  Window root, parent, *children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(d, w, &root, &parent, &children, &n)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < n && !found; ++i) found = Search(d, children[i], title);
  if (children) XFree(children);
  return found;
}

int Shot(Display* d, Window w, const char* path) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(d, w, &attributes)) return 1;
  XImage* image = XGetImage(d, w, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return 1;
  FILE* file = std::fopen(path, "wb");
  if (!file) return 1;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) return 1;
  png_init_io(png, file);
  png_set_IHDR(png, info, attributes.width, attributes.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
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
  std::fclose(file);
  XDestroyImage(image);
  return 0;
}

int Close(Display* d, Window w) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = w;
  event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &event);
  XFlush(d);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: tamberlin-xwin find TITLE TIMEOUT_MS | shot WINDOW FILE | close WINDOW\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "tamberlin-xwin: no display\n");
    return 2;
  }
  std::string command = argv[1];
  if (command == "find" && argc == 4) {
    int timeout = std::atoi(argv[3]);
    for (int waited = 0; waited <= timeout; waited += 50) {
      Window w = Search(d, DefaultRootWindow(d), argv[2]);
      if (w) {
        std::printf("%lu\n", w);
        return 0;
      }
      usleep(50000);
    }
    return 1;
  }
  Window w = std::strtoul(argv[2], nullptr, 0);
  if (command == "shot" && argc == 4) return Shot(d, w, argv[3]);
  if (command == "close" && argc == 3) return Close(d, w);
  std::fprintf(stderr, "tamberlin-xwin: bad arguments\n");
  return 2;
}
