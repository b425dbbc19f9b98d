#pragma once

#include <SDL.h>

#include "platform/native/cairo_painter.h"

namespace tarovin::platform {

/// The app's window, and SDL's lifetime with it. It paints straight onto the window's own pixels
/// and hands the display only the rectangles that changed.
class Window : public CairoPainter {
 public:
  /// Throws when there is no display.
  explicit Window(Host& host);

  void Paint(const std::vector<Mark>& marks, const std::vector<Rect>& damage) override;

  void Handle(const SDL_Event& event);
  /// Shows what changed since the last time.
  void Present();
  /// It was resized, exposed or uncovered, and waits for a frame.
  bool IsStale() const { return stale_; }

  /// While it is covered, marks are not painted and the screen's pixels are the caller's.
  void SetCovered(bool covered);
  /// Has the next `Present` show the whole screen.
  void MarkAllChanged();

 private:
  struct Library {
    Library();
    Library(const Library&) = delete;
    ~Library() { SDL_Quit(); }
  };

  void AttachPixels();
  void SetIcon(Host& host);

  Library library_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  /// Painted on in the window's place when its pixels are not in cairo's format.
  Owned<SDL_Surface, SDL_FreeSurface> standIn_;
  std::vector<SDL_Rect> changed_;
  bool covered_ = false;
  bool stale_ = false;
};

/// `rect` in whole pixels.
SDL_Rect ToSdl(const Rect& rect);

}  // namespace tarovin::platform
