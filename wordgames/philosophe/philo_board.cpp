// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordgames/philosophe/philo_board.h"
#include "framework/core/code_page_text.h"

#include <algorithm>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "framework/core/game_settings.h"
#include "wordgames/common/parchment.h"
#include "wordgames/philosophe/philo_game.h"
#include "wordgames/scene3d/scene_view.h"

namespace philosophe {

using scene3d::Vec3;

namespace {
// The current player's name is drawn in white; every other player is drawn in kOtherPlayer.
const QColor kCurrentPlayer = QColor::fromRgbF(1, 1, 1);
// The other players in gold: readable on the wood, told apart from white.
const QColor kOtherPlayer(0xF5, 0xC8, 0x6A);
const QColor kInk(0x3A, 0x22, 0x10);
const QColor kMarkInk(0x8A, 0x10, 0x10);

// kRowStep is both the spacing between the rows and the spacing between the grid's horizontal
// lines.
constexpr float kRowStep = 0.37f;

float SlotX(int slot)
{
    // Slots 1 to 9 step 0.5 to the right from -3.1: slot 1 is at -3.1 and slot 5 at -1.1. Slot 10
    // sits at 1.35 rather than the 1.4 the formula would give.
    return slot == 10 ? 1.35f : -3.1f + 0.5f * float(slot - 1);
}

float RowY(int row)
{
    // One row between two lines of the grid.
    return -1.25f + kRowStep * float(row - 1);
}

} // namespace

QImage PhiloBoard::BackgroundTexture()
{
    QImage image(256, 256, QImage::Format_RGB32);
    QPainter painter(&image);
    QRadialGradient glow(128, 128, 180);
    glow.setColorAt(0, QColor(0xB8, 0x9A, 0x74));
    glow.setColorAt(1, QColor(0x86, 0x68, 0x48));
    painter.fillRect(image.rect(), glow);
    painter.setPen(QColor(0x5A, 0x40, 0x28, 50));
    // Each line's ends are shifted by (y/8)%3 so the lines look uneven. Example: y=16 gives an
    // offset of 2, so the line runs from (0,18) to (256,16).
    for (int y = 0; y < 256; y += 8)
        painter.drawLine(0, y + (y / 8) % 3, 256, y + 2 - (y / 8) % 3);
    return image;
}

QImage PhiloBoard::BoardTexture()
{
    // 448 by 512 is in the same 7:8 ratio as the 7 by 8 board plane it textures.
    QImage image(448, 512, QImage::Format_RGB32);
    QPainter painter(&image);
    wordgame_ui::PaintParchment(painter, image.rect(), QColor(0xF4, 0xE4, 0xC1), QColor(0xD9, 0xC0, 0x8C),
                                QColor(0x7A, 0x52, 0x2A), 10);
    painter.setFont(wordgame_ui::BoldSerif(40));
    painter.setPen(QColor(0x5A, 0x32, 0x16));
    painter.drawText(QRect(0, 14, 448, 56), Qt::AlignCenter, QStringLiteral("PHILOSOPHE"));
    // The strip under the letter slots.
    painter.fillRect(QRect(22, 420, 300, 52), QColor(0xEF, 0xDD, 0xB0));
    painter.setPen(QPen(QColor(0x7A, 0x52, 0x2A), 2));
    painter.drawRect(QRect(22, 420, 300, 52));
    return image;
}

QImage PhiloBoard::ButtonTexture()
{
    QImage image(128, 128, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre is set up and to the left of the button's middle, so the button's face
    // is lightest toward its top-left corner.
    QRadialGradient face(48, 40, 90);
    face.setColorAt(0, QColor(0x7C, 0xD0, 0x5A));
    face.setColorAt(1, QColor(0x1E, 0x6A, 0x1A));
    painter.fillRect(image.rect(), QColor(0x10, 0x30, 0x10));
    painter.setBrush(face);
    painter.setPen(QPen(QColor(0x0C, 0x3A, 0x0C), 6));
    painter.drawRoundedRect(QRectF(6, 6, 116, 116), 18, 18);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(48);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("OK"));
    return image;
}

PhiloBoard::PhiloBoard(scene3d::SceneView &view) : view_(view)
{
    Build();
}

void PhiloBoard::Build()
{
    // The background colour matches the outer colour of the background texture's gradient, so any
    // area the plane does not cover blends with its edge.
    view_.SetBackground(QColor(0x86, 0x68, 0x48));
    // The board to the left, room for the players' names to its right when
    // the view is wide enough; the whole board in any view.
    scene3d::Framing framing;
    // The framing is centred on the board at x -2. It reaches 3.6 to each side and 4.1 up and
    // down, just past the board's half-sizes of 3.5 and 4. The preferred eye at x 2.3 looks from
    // the right, where the players' names stand.
    framing.left = -2 - 3.6f;
    framing.right = -2 + 3.6f;
    framing.bottom = -4.1f;
    framing.top = 4.1f;
    framing.preferredEye = {2.3f, 0, 13.5f};
    framing.fieldOfViewDegrees = 45;
    view_.SetFraming(framing);
    // Depth order above the background plane at z -0.1: the board at 0, then the grid at 0.03, the
    // texts at 0.05 and the cursor at 0.06.
    view_.AddPlane(QStringLiteral("Fond"), QString(), {0, 0, -0.1f}, 50, 50, BackgroundTexture());
    view_.AddPlane(QStringLiteral("Plateau"), QString(), {-2, 0, 0}, 7, 8, BoardTexture());
    view_.AddLight(QStringLiteral("Lumiere1"), QStringLiteral("Plateau"), {-5, 3, 0}, QColor(255, 244, 224));
    view_.AddLight(QStringLiteral("Lumiere2"), QStringLiteral("Plateau"), {5, 3, 0}, QColor(255, 244, 224));
    // The two lights above lie in the board's plane and only graze it: a
    // third one in front lights the faces.
    view_.AddLight(QStringLiteral("Lumiere3"), QStringLiteral("Plateau"), {1, 2, 10}, QColor(255, 250, 240));
    const QString board = QStringLiteral("Plateau");
    for (int slot = 1; slot <= kLongestWord; ++slot)
        view_.AddText(QStringLiteral("PT%1").arg(slot), board, {SlotX(slot), -3, 0.05f}, QStringLiteral("*"),
                      0.32f, kInk, 1.6f);
    // The cursor's starting x is 0.5 - 3.42 = -2.92, the same formula Blink uses for slot 1.
    view_.AddCylinder(QStringLiteral("curseur"), board, {0.5f - 3.42f, -3.1f, 0.06f}, 0.05f, 0.4f,
                      QColor(255, 230, 0));
    for (int row = 1; row <= kRows; ++row) {
        // In each row, the proposal is placed at x -3 and its mark at x 0.2. The grid's middle
        // vertical line at 0.05 falls between the two.
        view_.AddText(QStringLiteral("prop%1").arg(row), board, {-3, RowY(row), 0.05f}, QString(), 0.28f,
                      kInk);
        view_.AddText(QStringLiteral("n%1").arg(row), board, {0.2f, RowY(row), 0.05f}, QString(), 0.28f,
                      kMarkInk);
    }
    // The grid that frames the rows: 12 lines across, three down.
    std::vector<Vec3> grid;
    // Each horizontal line lies 0.08 below the y of its row. The first line is at -1.25 - 0.08 =
    // -1.33.
    const float bottom = RowY(1) - 0.08f, top = bottom + kRowStep * float(kRows - 1);
    for (int line = 0; line < kRows; ++line) {
        const float y = bottom + kRowStep * float(line);
        grid.push_back({-3.1f, y, 0.03f});
        grid.push_back({1.3f, y, 0.03f});
    }
    for (float x : {-3.1f, 0.05f, 1.3f}) {
        grid.push_back({x, bottom, 0.03f});
        grid.push_back({x, top, 0.03f});
    }
    view_.AddLines(QStringLiteral("grille"), board, grid, QColor(0x7A, 0x52, 0x2A));
    // The button rests at kButtonRest (2.0) in front of the board. ButtonJump and ButtonStep move
    // it only along z.
    view_.AddPlane(QStringLiteral("bouton"), board, {2.35f, -2.6f, kButtonRest}, 0.8f, 0.8f, ButtonTexture());
    for (int player = 1; player <= 4; ++player)
        view_.AddOverlayText(QStringLiteral("Text%1").arg(player), QPoint(400, 10 + 40 * (player - 1)),
                             QString(), kOtherPlayer);
}

void PhiloBoard::Show(const PhiloGame &game, const GameSettings &settings)
{
    std::string proposal = game.Proposition;
    // The proposal is padded with spaces, or cut, to kLongestWord characters, so every slot can be
    // given a character.
    proposal.resize(std::size_t(kLongestWord), ' ');
    for (int slot = 1; slot <= kLongestWord; ++slot) {
        const QString name = QStringLiteral("PT%1").arg(slot);
        view_.SetText(name, QString(QChar::fromLatin1(proposal[std::size_t(slot - 1)])));
        view_.SetVisible(name, slot <= game.LongueurMot);
    }
    for (int row = 1; row <= kRows; ++row) {
        // Coups is indexed by row number, from 1 to kRows. Rows not yet played keep their text but
        // are hidden.
        const TCoupPhilo &entry = game.Coups[std::size_t(row)];
        view_.SetText(QStringLiteral("prop%1").arg(row), FromCodePage(entry.Mot));
        view_.SetText(QStringLiteral("n%1").arg(row), FromCodePage(entry.Note));
        view_.SetVisible(QStringLiteral("prop%1").arg(row), entry.Joue);
        view_.SetVisible(QStringLiteral("n%1").arg(row), entry.Joue);
    }
    // The players' texts stand at x = 400 when the view is wide enough, else
    // as far right as they fit.
    if (view_.width() != fittedWidth_) {
        fittedWidth_ = view_.width();
        for (int player = 1; player <= 4; ++player)
            view_.MoveOverlay(QStringLiteral("Text%1").arg(player),
                              {std::clamp(fittedWidth_ - 220, 5, 400), 10 + 40 * (player - 1)});
    }
    for (int player = 1; player <= 4; ++player) {
        const QString name = QStringLiteral("Text%1").arg(player);
        // Players past PlayerCount are hidden. Players is indexed from 1, and each shown text
        // reads "Name : Score".
        const bool shown = player <= settings.PlayerCount;
        view_.SetVisible(name, shown);
        if (!shown)
            continue;
        const Tjoueur &who = settings.Players[std::size_t(player)];
        view_.SetText(name, QStringLiteral("%1 : %2").arg(who.Name).arg(who.Score));
        view_.SetColour(name, player == settings.CurrentPlayer ? kCurrentPlayer : kOtherPlayer);
    }
    // Show also calls Blink, so each Show toggles the cursor in addition to the one Blink call per
    // tick.
    Blink(game);
    view_.update();
}

void PhiloBoard::Blink(const PhiloGame &game)
{
    // Each call toggles the cursor, so it is visible on every other call.
    cursorShown_ = !cursorShown_;
    // The cursor's slot is kept between 1 and the word's length. Example: slot 3 puts the cursor
    // at x 1.5 - 3.42 = -1.92.
    const int slot = std::clamp(game.PosCurseur, 1, game.LongueurMot);
    view_.SetPosition(QStringLiteral("curseur"), {0.5f * float(slot) - 3.42f, -3.1f, 0.06f});
    view_.SetVisible(QStringLiteral("curseur"), cursorShown_);
}

void PhiloBoard::ButtonJump()
{
    // A jump lifts the button 0.3 above its rest, to z 2.3.
    buttonZ_ = kButtonRest + 0.3;
    view_.SetPosition(QStringLiteral("bouton"), {2.35f, -2.6f, float(buttonZ_)});
}

void PhiloBoard::ButtonStep(double elapsedSeconds)
{
    // At rest the button is not touched, so an idle step does nothing.
    if (buttonZ_ <= kButtonRest)
        return;
    // The button sinks one unit per second of scene time, so a jump settles back after 0.3 s. It
    // is clamped at kButtonRest so it never goes below its rest.
    buttonZ_ -= elapsedSeconds;
    if (buttonZ_ < kButtonRest)
        buttonZ_ = kButtonRest;
    view_.SetPosition(QStringLiteral("bouton"), {2.35f, -2.6f, float(buttonZ_)});
}

} // namespace philosophe
