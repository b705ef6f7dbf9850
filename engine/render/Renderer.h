#pragma once
// Draws the scene through Camera::main() and the UI on top, once a frame in the engine's draw
// phase. One renderer is active at a time: the window's OpenGL renderer, or a NullRenderer in
// headless runs. A renderer may skip a frame that would look exactly like the last one.

namespace engine {

class Renderer {
  public:
    Renderer() = default;
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws one frame; false when the picture from the last frame still stands and nothing
    // was drawn.
    virtual bool Render() = 0;
    // The next Render draws even if nothing changed (the window was uncovered, a screenshot).
    virtual void RequestRedraw() {}

    long framesRendered() const { return framesRendered_; }
    long framesSkipped() const { return framesSkipped_; }

    // The renderer the draw phase calls (not owned); null draws nothing. A renderer that is
    // destroyed while active is taken out.
    static void SetActive(Renderer* renderer);
    static Renderer* active();

  protected:
    void CountFrame(bool drawn) { ++(drawn ? framesRendered_ : framesSkipped_); }

  private:
    long framesRendered_ = 0;
    long framesSkipped_ = 0;
};

}  // namespace engine
