// SPDX-License-Identifier: GPL-3.0-or-later
// AvaleurScene: painting by update region.
#include "wordgames/avaleur/avaleur_scene.h"

#include <QPainter>

#include "framework/resourcelib/picture_registry.h"
#include "wordgames/avaleur/avaleur_game.h"
#include "wordgames/avaleur/avaleur_pictures.h"
#include "wordgames/avaleur/maze_drawing.h"

namespace avaleur {

namespace {
// Three off-screen pictures work together: the board picture is the maze of the board shown; the
// scene picture is that board with its sprites and death bands; the window picture holds the
// frame, the scene, the word, the score and the lives, and the paint box copies it. Paint gathers
// the game's update rectangles, or the whole window on a full repaint. It redraws the scene only
// inside them and copies those parts into the window picture at the board origin. Resize sets the
// origin the game uses, so the game and the scene agree on where the board lies. The word strip
// holds 18 letters of 25 pixels.
constexpr int kWordWidth = 450, kWordHeight = 27;

// The letter's pixels are ORed onto what lies below. The normal mode is then restored so later
// drawing is not affected.
void OrImage(QPainter &p, const QPoint &at, const QImage &sheet, const QRect &source)
{
    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    p.drawImage(at, sheet, source);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// A picture of the game, its pictures registered first.
QImage Picture(const char *name)
{
    RegisterAvaleurPictures();
    return GetBitmap(QString::fromLatin1(name));
}
} // namespace

AvaleurScene::AvaleurScene(AvaleurGame &game)
    : game_(game), sheets_(SpriteSheets::Load()), frame_(Picture("img_gb")), letters_(Picture("POLPC1")),
      digits_(Picture("POLPC2")), scene_(kBoardWidth, kBoardHeight, QImage::Format_RGB32),
      word_(kWordWidth, kWordHeight, QImage::Format_RGB32)
{
    // When the registry has no frame picture, the built-in frame takes its place.
    if (frame_.isNull())
        frame_ = FramePicture();
    Resize(frame_.size());
}

void AvaleurScene::Resize(QSize client)
{
    // At least 1x1, so the window image is never null.
    client = client.expandedTo(QSize(1, 1));
    if (window_.size() != client)
        window_ = QImage(client, QImage::Format_RGB32);
    // Centring clamped at 0: with a client 900 wide and a frame 800 wide, x = 50; with a smaller
    // client the frame sits at the left edge.
    frameOrigin_ = QPoint(std::max(0, (client.width() - frame_.width()) / 2),
                          std::max(0, (client.height() - frame_.height()) / 2));
    // The board sits at a fixed offset inside the frame, and the game reads its coordinates from
    // these fields.
    game_.OrigineX = frameOrigin_.x() + 123;
    game_.OrigineY = frameOrigin_.y() + 56;
    game_.RepaintAll();
}

QRegion AvaleurScene::Paint()
{
    // While loading, or before the eater exists, nothing is drawn and the update region is kept
    // for later.
    if (game_.EnChargement || !game_.Sprite(1))
        return {};
    game_.RetireFinis();
    const bool full = game_.ToutRedessiner;
    QRegion region;
    if (full)
        region = window_.rect();
    else
        for (const QRect &rect : game_.UpdateRegion)
            region += rect;
    game_.ToutRedessiner = false;
    game_.UpdateRegion.clear();
    // boardShown_ starts at -1, so the first paint always draws the board picture.
    if (full || game_.BoardShown != boardShown_) {
        DrawMaze(game_.Courant(), board_);
        boardShown_ = game_.BoardShown;
    }
    const QPoint origin(game_.OrigineX, game_.OrigineY);
    if (full) {
        window_.fill(Qt::black);
        QPainter p(&window_);
        p.drawImage(frameOrigin_, frame_);
    }
    // The region is moved into board coordinates and cut to the board, so the frame area outside
    // is not redrawn from the scene.
    const QRegion boardRegion = region.translated(-origin) & QRect(0, 0, kBoardWidth, kBoardHeight);
    DrawScene(boardRegion);
    {
        QPainter p(&window_);
        for (const QRect &rect : boardRegion)
            p.drawImage(rect.topLeft() + origin, scene_, rect);
    }
    if (full) {
        // Setting MotAffiche to a one-character NUL string makes the comparison in DrawWord fail,
        // so the word is drawn again over the freshly cleared window.
        game_.MotAffiche = std::string(1, '\0'); // the word is drawn again
        DrawScoreAndLives();
    }
    DrawWord(region);
    return region & window_.rect();
}

void AvaleurScene::DrawScene(const QRegion &boardRegion)
{
    if (boardRegion.isEmpty())
        return;
    QPainter p(&scene_);
    for (const QRect &rect : boardRegion)
        p.drawImage(rect.topLeft(), board_, rect);
    p.setClipRegion(boardRegion);
    const TPlateau *board = &game_.Courant();
    // Other sprites are drawn from place 2, and only those on the shown board. The eater is drawn
    // last, so it ends up on top.
    for (int place = 2; place <= kPlaces; ++place)
        if (const TSprite *s = game_.Sprite(place); s && s->Plateau == board)
            DrawSprite(p, *s, sheets_, boardRegion);
    DrawSprite(p, game_.Mangeur(), sheets_, boardRegion);
    p.end();
    if (game_.CompteMort >= 0)
        DrawBands();
}

void AvaleurScene::DrawBands()
{
    const int c = game_.CompteMort;
    // d is the distance of the counter from 50. At c = 50 the bands are full width, and they
    // shorten as c moves towards 0 or 100.
    const int d = c <= 50 ? 50 - c : c - 50;
    const int length = kBoardWidth - (kBoardWidth / 50) * d;
    if (length <= 0)
        return;
    QPainter p(&scene_);
    // 24 bands of 16 pixels: the odd ones are red and grow from the right, the even ones are blue
    // and grow from the left.
    for (int band = 1; band <= 24; ++band) {
        const int top = (band - 1) * 16;
        if (band % 2 == 1)
            p.fillRect(kBoardWidth - length, top, length, 16, Qt::red);
        else
            p.fillRect(0, top, length, 16, Qt::blue);
    }
}

void AvaleurScene::DrawWord(QRegion &changed)
{
    const std::string &word = game_.Mangeur().Mot;
    if (word == game_.MotAffiche)
        return;
    game_.MotAffiche = word;
    word_.fill(Qt::black);
    {
        QPainter p(&word_);
        // Letters past the strip's width are dropped. Only A to Z are drawn; any other character
        // leaves a blank cell.
        for (std::size_t i = 0; i < word.size() && int(i) * 25 < kWordWidth; ++i) {
            const int k = word[i] - 'A' + 1;
            if (k >= 1 && k <= 26)
                OrImage(p, QPoint(int(i) * 25, 1), letters_, QRect(25 * (k - 1), 0, 25, 25));
        }
    }
    const QPoint at(game_.OrigineX + 47, game_.OrigineY + 413);
    QPainter p(&window_);
    p.drawImage(at, word_);
    // The strip is added to the region that Paint returns, so the paint box copies it too.
    changed += QRect(at, word_.size());
}

void AvaleurScene::DrawScoreAndLives()
{
    QPainter p(&window_);
    // Padded to at least three digits: a score of 7 gives "007", and a negative score is shown as
    // 000.
    const QString digits = QStringLiteral("%1").arg(std::max(0, game_.ScoreJeu), 3, 10, QLatin1Char('0'));
    const QPoint score(game_.OrigineX - 85, game_.OrigineY - 40);
    for (int i = 0; i < digits.size(); ++i) {
        // The digit sheet runs 1 to 9 and then 0, so '0' gives k = 10 and the source x is 198.
        const int k = int(QStringLiteral("1234567890").indexOf(digits[i])) + 1;
        OrImage(p, score + QPoint(25 * i, 0), digits_, QRect(22 * (k - 1), 0, 22, 22));
    }
    const QImage &eater = sheets_.eater;
    // One eater picture per life, 32 pixels apart; a Vies of -1 draws none.
    for (int life = 0; life < game_.Vies; ++life)
        OrImage(p, QPoint(game_.OrigineX - 120, game_.OrigineY + 130 + 32 * life), eater,
                QRect(0, 5 * kCell, kCell, kCell));
}

} // namespace avaleur
