#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/FrameDamage.hpp"
#include "engine/render/RenderDevice.hpp"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

// The SDL_Renderer back end: triangle lists through SDL_RenderGeometry, bitmaps as streaming-free static
// textures made on first use and updated where they changed. On the software renderer every quad that lies
// on whole pixels in one colour goes to the blitter as a plain fill or an unscaled copy, which allocates
// nothing and costs a fraction of SDL's triangles. Either draws into a window (hardware accelerated when the
// system has it, the software renderer otherwise) or, with the software renderer, into a surface in memory
// that needs no video driver at all (benchmarks, tools). A software window keeps its pixels from one frame to
// the next, so there a frame is gathered whole, drawn again only where it differs from the frame before and
// shown only there. A window's frame equal to the one before is neither drawn nor shown.
class SdlRenderDevice final : public RenderDevice {
public:
    // nullptr, with a log line, when no renderer can be made for the window. The window must outlive the
    // device.
    static std::unique_ptr<SdlRenderDevice> ForWindow(SDL_Window* window, bool preferSoftware = false);
    static std::unique_ptr<SdlRenderDevice> Offscreen(glm::ivec2 size);

    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    Backend backend() const override { return Backend::Sdl; }
    glm::ivec2 outputSize() const override;
    bool prefersUnscaledTextures() const override { return isSoftware(); }
    // The software renderer cuts each vertex down to whole pixels from its top-left origin, so the
    // one-pixel ramp of an edge always ends up half over the pixel before the nearest pixel corner.
    glm::vec2 FilledEdge(glm::vec2 point) const override;
    std::shared_ptr<Bitmap> ReadPixels() override;
    // Into a bitmap of the output's size, which then counts as changed; false (logged) when it has another
    // size or the frame cannot be read. Keeps one picture of the frame instead of a new one every time.
    bool ReadPixels(Bitmap& into);
    // Only the region's pixels (rows from the top, clamped to the output) into the same place of the bitmap,
    // which then counts as changed there alone.
    bool ReadPixels(Bitmap& into, const PixelRect& region);

    // SDL's name of the renderer in use ("software", "opengl", ...).
    const std::string& rendererName() const { return _name; }
    bool isSoftware() const { return _name == "software"; }
    std::size_t textureCount() const { return _textures.size(); }

    // Frames drawn only where they changed, over the pixels kept from the frame before; on by default for
    // a software window. Set between frames.
    bool partialRedraw() const { return _partialRedraw && !_wholeWhenChanged; }
    void partialRedraw(bool value);
    // Frames drawn whole, but neither drawn nor shown when equal to the frame before; on by default for a
    // hardware window, whose back buffer keeps nothing once shown. Set between frames.
    bool skipUnchanged() const { return _partialRedraw && _wholeWhenChanged; }
    void skipUnchanged(bool value);
    // The next frame is drawn and shown whole (the kept pixels may be gone: a window uncovered or resized).
    void RedrawWhole() { _previousValid = false; }
    // The share of the output the last frame drew: 1 for a whole frame, 0 for one equal to the frame before.
    double lastDrawnShare() const { return _drawnShare; }
    // Frames handed to the output so far, and the share of the output the last of them updated (a software
    // window takes only the rectangles that changed).
    int framesPresented() const { return _framesPresented; }
    double lastPresentedShare() const { return _presentedShare; }

protected:
    void Clear(const Color& clearColor) override;
    void ApplyClip(const std::optional<Rect>& clip) override;
    void Draw(const std::shared_ptr<const Bitmap>& texture, std::span<const Vertex> vertices,
              std::span<const int> indices) override;
    void Present() override;

private:
    // A quad on whole output pixels in one colour that shows its texture, if any, pixel for pixel.
    struct PixelQuad;

    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const;
    };
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const;
    };
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    struct Variant {
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        std::uint64_t version = 0;
        // On a software target, a surface over the bitmap's own pixels instead of a texture's copy of them.
        std::unique_ptr<SDL_Surface, SurfaceDeleter> surface;
    };
    // The software renderer works out how to blit a texture again whenever its tint switches on or off,
    // allocating as it does: a bitmap gets one texture per kind of tint it is copied with (kTinted and
    // kFaded combined) and one for triangles, so that no texture ever switches.
    static constexpr std::size_t kTinted = 1;
    static constexpr std::size_t kFaded = 2;
    static constexpr std::size_t kTriangles = 4;
    struct CachedTexture {
        std::weak_ptr<const Bitmap> bitmap;
        std::array<Variant, 5> variants;
    };

    // One draw call of the gathered frame; its vertices and indices lie in the frame's buffers.
    struct Command {
        std::shared_ptr<const Bitmap> bitmap;  // held so that no newer bitmap takes its address meanwhile
        bool textured = false;                 // false for no bitmap and a one-pixel one (a colour)
        std::size_t firstVertex = 0;
        int vertexCount = 0;
        std::size_t firstIndex = 0;
        int indexCount = 0;
        std::optional<PixelRect> clip;
        bool coversOutput = false;
    };

    SdlRenderDevice(std::unique_ptr<SDL_Surface, SurfaceDeleter> surface,
                    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer);
    SDL_Texture* TextureFor(const std::shared_ptr<const Bitmap>& bitmap, std::size_t variant);
    // Draws what the frame still holds back and lifts the clip, so that the target holds the whole frame;
    // false (logged) when into is not of the output's size.
    bool ReadyToRead(const Bitmap& into);
    SDL_Surface* SurfaceFor(const std::shared_ptr<const Bitmap>& bitmap, std::size_t variant);
    CachedTexture& CachedFor(const std::shared_ptr<const Bitmap>& bitmap);
    // The surface a software renderer draws into, which copies may be blitted onto directly; null otherwise.
    SDL_Surface* SoftwareTarget() const;
    void FlushClear();
    // An opaque bitmap drawn as one rectangle over the whole output, which makes the clear unnecessary.
    bool CoversOutput(const std::shared_ptr<const Bitmap>& texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) const;
    void DropDeadTextures();
    void DrawNow(const std::shared_ptr<const Bitmap>& texture, std::span<const Vertex> vertices,
                 std::span<const int> indices);
    // Triangles in SDL's form with a texture of more than one pixel or none. On the software renderer each
    // quad on whole pixels becomes a plain fill or copy.
    void Render(const std::shared_ptr<const Bitmap>& texture, const SDL_Vertex* vertices, int vertexCount,
                const int* indices, int indexCount);
    void Geometry(const std::shared_ptr<const Bitmap>& texture, const SDL_Vertex* vertices, int vertexCount,
                  const int* indices, int indexCount);
    // The two triangles at k (six indices) as a PixelQuad, if they are one; textureSize is zero without a
    // texture.
    static bool AsPixelQuad(const SDL_Vertex* vertices, const int* k, glm::ivec2 textureSize,
                            PixelQuad& quad);
    // Every triangle of the call lies in a pixel quad.
    static bool CopiesWholePixels(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                                  glm::ivec2 textureSize);
    void Fill(const PixelQuad& quad);
    void Copy(const std::shared_ptr<const Bitmap>& texture, const PixelQuad& quad);
    void ReportDrawError();
    void Gather(const std::shared_ptr<const Bitmap>& texture, std::span<const Vertex> vertices,
                std::span<const int> indices);
    // Draws the gathered frame where it differs from the frame before; once per frame.
    void DrawGathered();
    void Replay(const Command& command, const PixelRect& within);
    // Shows what the gathered frame drew: nothing when it drew nothing, on a software window only the
    // changed rectangles.
    void PresentGathered();

    // The surface, when there is one, is what the renderer draws into: declared first, freed last.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> _surface;
    std::unique_ptr<SDL_Renderer, RendererDeleter> _renderer;
    std::string _name;
    glm::ivec2 _size{1, 1};
    bool _clipEmpty = false;
    bool _reportedDrawError = false;
    std::optional<Color32> _pendingClear;
    std::unordered_map<const Bitmap*, CachedTexture> _textures;
    std::vector<unsigned char> _vertexScratch;

    // The window a software renderer draws into, whose changed rectangles are shown by themselves.
    SDL_Window* _window = nullptr;
    // Calls are gathered and drawn at the frame's end: only where they changed, or (with _wholeWhenChanged)
    // whole when anything changed.
    bool _partialRedraw = false;
    bool _wholeWhenChanged = false;
    // Calls were drawn on top after the gathered frame was (a read-back mid-frame): show the frame whole.
    bool _drawnLate = false;
    int _framesPresented = 0;
    double _presentedShare = 0.0;
    std::vector<SDL_Rect> _presentRects;
    bool _frameOpen = false;
    bool _frameDrawn = false;
    bool _previousValid = false;
    double _drawnShare = 1.0;
    std::optional<PixelRect> _clip;
    Color32 _clearColor;
    Color32 _previousClear;
    glm::ivec2 _previousSize{0, 0};
    std::vector<Command> _commands;
    std::vector<Command> _previousCommands;
    std::vector<DrawRecord> _records;
    std::vector<DrawRecord> _previousRecords;
    std::vector<unsigned char> _frameVertices;
    std::vector<int> _frameIndices;
    FrameDamage _damage;
};

}  // namespace engine
