/*
 * Lets cairo paint into the window's own pixels and gathers the touched rectangles in `changed_`
 * until `Present` sends them to the display. If those pixels have another format, painting goes to
 * `standIn_` and `Present` copies the changed areas across first. A resize makes SDL's old pixels
 * invalid, so `Handle` has to see the event before anything more is painted. `stale_` stays set
 * from a resize, exposure or uncovering until the next `Present`.
 */
#include "platform/desktop/window.h"

#include <stdexcept>

#include "platform/native/folders.h"

namespace tarovin::platform {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kIconSide = 64;

[[noreturn]] void ThrowSdlError(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ").");
}

}  // namespace

SDL_Rect ToSdl(const Rect& rect) {
  const Rect whole = Snapped(rect);
  return {int(whole.x), int(whole.y), int(whole.width), int(whole.height)};
}

Window::Library::Library() {
  // Naming the driver keeps SDL from falling back to a window that nobody can see. Wayland has no
  // plain framebuffer in SDL; elsewhere the accelerated one would load a GL driver of some 90 MiB.
  const bool wayland = !SDL_getenv("DISPLAY") && SDL_getenv("WAYLAND_DISPLAY");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "wayland" : "x11");
  if (!wayland) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Otherwise each touch would arrive a second time as a mouse click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The hints have to be set by now: SDL picks its video driver here.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowSdlError("There is no display to open a window on");
}

// `library_` is declared before `window_`, so SDL is started before the window is created and
// quits after it is destroyed.
Window::Window(Host& host)
    : CairoPainter(host, {kWidth, kHeight}, AssetsFolder() / "pictures"),
      window_(SDL_CreateWindow("Tarovin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                               kHeight, SDL_WINDOW_RESIZABLE)) {
  if (!window_) ThrowSdlError("The window could not be opened");
  SDL_SetWindowMinimumSize(window_.get(), kWidth / 4, kHeight / 4);
  SetIcon(host);
  AttachPixels();
}

void Window::Paint(const std::vector<Mark>& marks, const std::vector<Rect>& damage) {
  if (covered_) return;
  CairoPainter::Paint(marks, damage);
  for (const Rect& area : damage) {
    // SDL must not be given areas outside the window.
    const Rect shown = area.Intersection(Rect::Between({}, ScreenSize()));
    if (!shown.Empty()) changed_.push_back(ToSdl(shown));
  }
}

void Window::Handle(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return;
  if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    AttachPixels();
  } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
    MarkAllChanged();
    stale_ = true;
  }
}

void Window::Present() {
  stale_ = false;
  if (changed_.empty()) return;
  if (standIn_) {
    // A copy, because `SDL_BlitSurface` writes the clipped area back into its last argument.
    for (SDL_Rect area : changed_) {
      SDL_BlitSurface(standIn_.get(), &area, SDL_GetWindowSurface(window_.get()), &area);
    }
  }
  SDL_UpdateWindowSurfaceRects(window_.get(), changed_.data(), static_cast<int>(changed_.size()));
  changed_.clear();
}

void Window::SetCovered(bool covered) {
  if (covered_ && !covered) {
    RequestRepaint();
    stale_ = true;
  }
  covered_ = covered;
}

void Window::MarkAllChanged() { changed_ = {ToSdl(Rect::Between({}, ScreenSize()))}; }

void Window::AttachPixels() {
  SDL_Surface* pixels = SDL_GetWindowSurface(window_.get());
  if (pixels && pixels->format->format != SDL_PIXELFORMAT_XRGB8888) {
    pixels = SDL_CreateRGBSurfaceWithFormat(0, pixels->w, pixels->h, 32, SDL_PIXELFORMAT_XRGB8888);
    standIn_.reset(pixels);
  }
  if (!pixels) ThrowSdlError("The window cannot be drawn on");
  // Cairo uses the memory in place, so it must be attached anew whenever the pixels move.
  PaintOn(Surface(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels->pixels),
                                                      CAIRO_FORMAT_RGB24, pixels->w, pixels->h,
                                                      pixels->pitch)));
  MarkAllChanged();
  stale_ = true;
}

void Window::SetIcon(Host& host) {
  PictureLibrary pictures(host, AssetsFolder() / "pictures");
  const Surface image = pictures.Render("Brand/icon", {kIconSide, kIconSide});
  if (!image) return;
  const Owned<SDL_Surface, SDL_FreeSurface> icon(
      SDL_CreateRGBSurfaceWithFormatFrom(PixelsOf(image.get()).data(), kIconSide, kIconSide, 32,
                                         kIconSide * 4, SDL_PIXELFORMAT_ARGB8888));
  // SDL copies the icon, so picture and surface may go at the end of the scope.
  SDL_SetWindowIcon(window_.get(), icon.get());
}

}  // namespace tarovin::platform
