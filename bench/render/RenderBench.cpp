// The Main scene drawn in a real GL window (under xvfb-run, or offscreen where SDL offers it):
// CPU time per frame at two window sizes, and the time from nothing to the first frame.
// Every frame is forced to draw (no skipping of unchanged frames) and finished with glFinish,
// so the figures hold the whole frame, whichever GL driver does the work. The renderer makes
// the choices the game makes: on a software driver (Mesa's llvmpipe) that means no
// multisampling; the "samples" counter says which way a run went.

#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/sdl/GlWindow.h"
#include "engine/platform/sdl/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlRenderer.h"
#include "game/content/ContentLoader.h"
#include "game/scenes/MainScene.h"

namespace {

struct GlHarness : engine::GlWindow {
    GlHarness(int width, int height) : GlWindow(Unsynced(width, height), EveryFrame()) {}

    static engine::GlRenderer::Options EveryFrame() {
        engine::GlRenderer::Options render;
        render.skipUnchanged = false;
        return render;
    }

    void Frame() {
        engine::Engine::Frame(1.0f / 60);
        glFinish();
        window->Swap();
    }
};

void LoadMain() {
    engine::Engine::Reset();
    engine::SceneManager::ClearRegistry();
    engine::Random::InitState(7);
    aqar::RegisterMainScene(aqar::ContentLoader::LoadEmbedded());
    engine::SceneManager::LoadScene("Main");
}

void BM_MainSceneFrame(benchmark::State& state) {
    engine::Log::SetPrinting(false);
    GlHarness gl(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!gl.ok()) {
        state.SkipWithError(("no GL context: " + gl.error).c_str());
        return;
    }
    LoadMain();
    for (int i = 0; i < 120; ++i) gl.Frame();  // the load, the tokens' glide, warm caches
    for (auto _ : state) gl.Frame();
    state.counters["draw_calls"] = gl.renderer->lastDrawCalls();
    state.counters["samples"] = gl.renderer->samples();
    engine::Engine::Reset();
    engine::SceneManager::ClearRegistry();
}
BENCHMARK(BM_MainSceneFrame)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The main thread's own CPU time per frame: the game's update and the renderer's work in
// submitting the frame, without the time a software GL driver spends rasterising on its
// worker threads.
void BM_MainSceneFrameMainThread(benchmark::State& state) {
    engine::Log::SetPrinting(false);
    GlHarness gl(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!gl.ok()) {
        state.SkipWithError(("no GL context: " + gl.error).c_str());
        return;
    }
    LoadMain();
    for (int i = 0; i < 120; ++i) gl.Frame();
    for (auto _ : state) gl.Frame();
    engine::Engine::Reset();
    engine::SceneManager::ClearRegistry();
}
BENCHMARK(BM_MainSceneFrameMainThread)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond);

// The frame without drawing: every component's update, the animations and the physics.
void BM_MainSceneUpdateOnly(benchmark::State& state) {
    engine::Log::SetPrinting(false);
    engine::Renderer::SetActive(nullptr);
    LoadMain();
    for (int i = 0; i < 120; ++i) engine::Engine::Frame(1.0f / 60);
    for (auto _ : state) engine::Engine::Frame(1.0f / 60);
    engine::Engine::Reset();
    engine::SceneManager::ClearRegistry();
}
BENCHMARK(BM_MainSceneUpdateOnly)->Unit(benchmark::kMicrosecond);

// From no window to the first frame of the Main scene on screen: the window and renderer,
// the shipped content, the scene build and the first frame with every label drawn fresh.
void BM_StartToFirstFrame(benchmark::State& state) {
    engine::Log::SetPrinting(false);
    for (auto _ : state) {
        GlHarness gl(1280, 720);
        if (!gl.ok()) {
            state.SkipWithError(("no GL context: " + gl.error).c_str());
            return;
        }
        LoadMain();
        gl.Frame();  // the load happens at the end of this frame
        gl.Frame();  // the first frame with the scene in it
        state.PauseTiming();
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The same without the window: content, scene build and the first drawn frame.
void BM_SceneToFirstFrame(benchmark::State& state) {
    engine::Log::SetPrinting(false);
    GlHarness gl(1280, 720);
    if (!gl.ok()) {
        state.SkipWithError(("no GL context: " + gl.error).c_str());
        return;
    }
    for (auto _ : state) {
        LoadMain();
        gl.Frame();
        gl.Frame();
    }
    engine::Engine::Reset();
    engine::SceneManager::ClearRegistry();
}
BENCHMARK(BM_SceneToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The parts of the start-up: the window with its GL context and renderer, and the scene's
// build without drawing.
void BM_OpenWindow(benchmark::State& state) {
    for (auto _ : state) {
        GlHarness gl(1280, 720);
        if (!gl.ok()) {
            state.SkipWithError(("no GL context: " + gl.error).c_str());
            return;
        }
    }
}
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_MainSceneBuild(benchmark::State& state) {
    engine::Log::SetPrinting(false);
    engine::Renderer::SetActive(nullptr);
    for (auto _ : state) {
        LoadMain();
        engine::Engine::Frame(1.0f / 60);
        engine::Engine::Frame(1.0f / 60);
    }
    engine::Engine::Reset();
    engine::SceneManager::ClearRegistry();
}
BENCHMARK(BM_MainSceneBuild)->Unit(benchmark::kMillisecond);

}  // namespace
