/*
 * Rings the field with sponsors' boards and a rope, cut into straight pieces half a bay long. The
 * sponsors are painted into one texture, a row apiece, and a bay's number picks its row. A
 * HalfBoard turns a bay and a half into bearings for the functions that build the faces, rope and
 * backs, and each section of bays is gathered into one mesh of either kind.
 */
#include <fmt/core.h>

#include "content/ground/GroundPlan.h"
#include "content/ground/Scenery.h"

namespace cricket::ground {

namespace {

constexpr float kBoardHeight = 1.5F;
constexpr float kBoardDepth = 0.5F;
constexpr int kBoardWidthPixels = 1024;
constexpr int kBoardHeightPixels = 128;

struct Sponsor {
    const char* name;
    const char* slogan;
    std::uint32_t background;
    std::uint32_t ink;
    /// An SVG path within a square of 100.
    const char* mark;
};

constexpr Sponsor kSponsors[] = {
    {"VARENTA", "PREMIER LEAGUE", 0x10204A, 0xFFFFFF, "M5 10h26l19 48 19-48h26L62 92H38z"},
    {"QUILLO COLA", "ICE COLD", 0xE23A2E, 0xFFFFFF, "M50 4C70 34 84 48 84 64a34 32 0 0 1-68 0C16 48 30 34 50 4z"},
    {"ZEPHRA AIR", "FLY FURTHER", 0xF4F6FA, 0x1668C9, "M2 56 98 10 70 90 48 66 36 84 33 60z"},
    {"MARIGOLT", "TEA AT FOUR", 0xFFC53D, 0x3A2408, "M12 88C8 36 40 10 92 10 92 62 64 92 22 84L62 40z"},
    {"ORVANE BANK", "A SAFE PAIR OF HANDS", 0x0B7A5B, 0xFFFFFF,
     "M50 6 94 34H6zM14 42h14v34H14zM43 42h14v34H43zM72 42h14v34H72zM6 82h88v12H6z"},
    {"VOLTIKA", "FULL POWER", 0x191B24, 0xC8F53C, "M60 2 16 58h28l-8 40 48-60H54z"},
    {"PELLUNE", "STAY IN TOUCH", 0x6D35C4, 0xFFFFFF, "M8 66h16v26H8zM31 48h16v44H31zM54 28h16v64H54zM77 8h16v84H77z"},
    {"TORVO TYRES", "GRIP AND TURN", 0xFF7A1F, 0x16161C, "M50 6a44 44 0 1 0 .1 0zM50 30a20 20 0 1 1-.1 0z"},
};
constexpr int kSponsorCount = std::size(kSponsors);

Bitmap paintBoard(Painter& painter, const Sponsor& sponsor) {
    const Color ink = rgb(sponsor.ink);
    Bitmap board = painter.svg(
        fmt::format(R"svg(<svg viewBox="0 0 1024 128" width="1024" height="128"><path d="M0 0h1024v128H0z" fill="{0}"/>
            <path d="M690 0h334v128H660z" fill="{1}" opacity=".14"/><path d="M0 0h4v128H0z" opacity=".4"/>
            <path transform="translate(56 20) scale(.88)" d="{2}" fill="{1}"/></svg>)svg",
                    toHtml(rgb(sponsor.background)), toHtml(ink), sponsor.mark),
        kBoardWidthPixels, kBoardHeightPixels);
    // The name sits between the mark, which ends at 56 + 88 = 144, and the slanted panel, which
    // begins at 660. The slogan is centred on that panel: its edge is at 675 halfway down, and
    // (675 + 1024) / 2 is about 850.
    letter(board, painter, sponsor.name, {405, 64}, 122, ink, 470);
    letter(board, painter, sponsor.slogan, {850, 64}, 58, ink, 290);
    return board;
}

Bitmap paintBoards(Painter& painter) {
    Bitmap boards{kBoardWidthPixels, kBoardHeightPixels * kSponsorCount};
    // Sponsor i fills the 128 pixel rows from i * 128. buildBoardFace counts on this stacking to
    // find a sponsor.
    for (int i = 0; i < kSponsorCount; ++i) boards.blend(0, i * kBoardHeightPixels, paintBoard(painter, kSponsors[i]));
    return boards;
}

/// One board stands astride each aisle, in two straight halves.
struct HalfBoard {
    int bay;
    int half;

    // Half 0 ends at the aisle and half 1 begins there. For bay 3 they run from 2.5 to 3 and from
    // 3 to 3.5 bays.
    float from() const { return (static_cast<float>(bay) + static_cast<float>(half - 1) / 2) * kBayDegrees; }
    float to() const { return from() + kBayDegrees / 2; }
    // Judged by the middle of the half board, a quarter of a bay from its aisle. With the pavilion
    // in line with an aisle, both halves there would be gate, and the next ones, 0.75 of a bay
    // away, would not.
    bool isPlayersGate() const { return degreesFromPavilion((from() + to()) / 2) < kBayDegrees / 2; }

    // Each Vec2 is a radius and a height. The order of the corners decides which way the quad
    // faces, so callers that want the side away from the field pass the upper edge as bottom.
    void facing(MeshBuilder& mesh, Vec2 top, Vec2 bottom) const {
        mesh.quad(onBearing(from(), top.x, top.y), onBearing(to(), top.x, top.y), onBearing(to(), bottom.x, bottom.y),
                  onBearing(from(), bottom.x, bottom.y));
    }
};

void buildBoardFace(MeshBuilder& mesh, HalfBoard board) {
    // A margin keeps the next sponsor's colour out when the picture is seen from afar.
    constexpr float kMargin = 0.04F;
    const Vec2 cell{board.half, board.bay % kSponsorCount};
    const Vec2 cells{2, kSponsorCount};
    // The two halves share one picture, left and right. Bay 10 takes row 10 % 8 = 2, trimmed to
    // 2.04 / 8 and 2.96 / 8. The sides need no margin, since what adjoins them there is the same
    // sponsor.
    mesh.uvArea = {(cell + Vec2{0, kMargin}) / cells, (cell + Vec2{1, 1 - kMargin}) / cells};
    if (!board.isPlayersGate()) board.facing(mesh, {kBoardRadius, kBoardHeight}, {kBoardRadius, 0});
}

void buildRopeAndBoardBack(MeshBuilder& mesh, HalfBoard board) {
    constexpr float kCushion = 0.2F;
    mesh.color = board.half == 0 ? rgb(0xFFFFFF) : rgb(0xFF5A40);
    // The rope is a ridge 0.2 high with one slope toward the field and one away from it. It is
    // built before the gate is tested, so it runs on across the opening where the board is left
    // out.
    board.facing(mesh, {kRopeRadius, kCushion}, {kRopeRadius - kCushion, 0});
    board.facing(mesh, {kRopeRadius + kCushion, 0}, {kRopeRadius, kCushion});
    if (board.isPlayersGate()) return;
    mesh.color = rgb(0x27324F);
    board.facing(mesh, {kBoardRadius + kBoardDepth, 0}, {kBoardRadius, kBoardHeight});
}

auto section(int firstBay, void (*build)(MeshBuilder&, HalfBoard)) {
    // Captures by value because the returned function outlives this call. With firstBay 4, i = 5
    // gives bay 6, half 1.
    return [=](MeshBuilder& mesh) {
        for (int i = 0; i < 2 * kBaysPerSection; ++i) build(mesh, {firstBay + i / 2, i % 2});
    };
}

}  // namespace

void addBoundary(SceneObject& stadium) {
    const Material lamps{.texture = paintTexture(paintBoards), .shading = Shading::Unlit};
    // kBays has to be a multiple of kBaysPerSection, or the last section would run past the full
    // circle and lay boards over the first ones.
    for (int bay = 0; bay < kBays; bay += kBaysPerSection) {
        addPiece(stadium, "Boards", lamps, section(bay, buildBoardFace));
        addPiece(stadium, "Rope", {}, section(bay, buildRopeAndBoardBack));
    }
}

}  // namespace cricket::ground
