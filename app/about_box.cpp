// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_box.h"

#include "app/program_pictures.h"

#include <cmath>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// A still cube of letter tiles, seen from above and to the side.
QPixmap CubePicture(int size)
{
    // The image is premultiplied ARGB and filled transparent, so everything outside the three
    // faces shows whatever is behind the label.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // s is the distance from the centre to each corner of the hexagonal outline, and the centre
    // sits 6% of the size below the middle. For a size of 150 this gives s = 63, cx = 75 and cy =
    // 84.
    const double s = size * 0.42, cx = size / 2.0, cy = size / 2.0 + size * 0.06;
    // The factor 0.87 is close to cos 30°, which gives the isometric corners. For a size of 150
    // the top corner is at (75, 21), the left at about (20.2, 52.5) and the right at about (129.8,
    // 52.5).
    const QPointF top(cx, cy - s), left(cx - s * 0.87, cy - s / 2), right(cx + s * 0.87, cy - s / 2);
    const QPointF centre(cx, cy), bottomLeft(cx - s * 0.87, cy + s / 2),
        bottomRight(cx + s * 0.87, cy + s / 2);
    const QPointF bottom(cx, cy + s);
    struct Face {
        QPolygonF shape;
        QColor colour;
        QString letter;
    };
    // The three visible faces are the top rhombus and the left and right sides. The top is
    // lightest and the right darkest, and each face carries its own letter.
    const Face faces[] = {
        {QPolygonF({top, right, centre, left}), QColor(0xFF, 0xF0, 0xCC), QStringLiteral("L")},
        {QPolygonF({left, centre, bottom, bottomLeft}), QColor(0xE0, 0xC8, 0x90), QStringLiteral("U")},
        {QPolygonF({centre, right, bottomRight, bottom}), QColor(0xC8, 0xAE, 0x72), QStringLiteral("D")},
    };
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // The letters are half of s tall; for a size of 150 that is int(31.5) = 31 pixels.
    font.setPixelSize(int(s * 0.5));
    painter.setFont(font);
    // The faces only share edges and never overlap, so the drawing order matters only where their
    // outlines meet.
    for (const Face &face : faces) {
        painter.setPen(QPen(QColor(0x6B, 0x4E, 0x22), 2));
        painter.setBrush(face.colour);
        painter.drawPolygon(face.shape);
        painter.setPen(QColor(0x30, 0x20, 0x10));
        painter.drawText(face.shape.boundingRect(), Qt::AlignCenter, face.letter);
    }
    return QPixmap::fromImage(image);
}

// The 3D view and the still label both use this side. The still picture is drawn 10 pixels smaller
// (150) so that it keeps a margin inside the label.
constexpr int kCubeSide = 160;
// This is the outer scene group that the timer turns through SetRotation; "CubeTilt" hangs under
// it.
const QString kCube = QStringLiteral("Cube");

// One face of the 3D cube: a letter tile in the colours of the still cube.
QImage TileFace(const QString &letter)
{
    // Each tile is a 128×128 opaque texture. The dark border colour fills it, and a light rounded
    // square inset by 6 pixels, with 12-pixel corners, leaves a 6-pixel frame.
    const int size = 128;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor(0x6B, 0x4E, 0x22));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xF0, 0xCC));
    painter.drawRoundedRect(QRectF(6, 6, size - 12, size - 12), 12, 12);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(84);
    painter.setFont(font);
    painter.setPen(QColor(0x30, 0x20, 0x10));
    painter.drawText(image.rect(), Qt::AlignCenter, letter);
    return image;
}

QLabel *LinkLabel(const QString &url, const QString &text, QWidget *parent)
{
    // Both the URL and the text are HTML-escaped before they go into the anchor, so characters
    // such as & or < in them cannot break the markup.
    auto *label = new QLabel(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), text.toHtmlEscaped()), parent);
    // With external links open, a click hands the URL to the desktop instead of emitting a signal.
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    return label;
}
} // namespace

QString AboutBox::ContactUrl(const QString &version)
{
    QUrl url(QStringLiteral("mailto:") + ContactAddress());
    // The subject value is percent-encoded before it goes into the query, so spaces in it survive
    // the FullyEncoded output. For example, version "1.2" gives subject=Ludorine%201.2.
    url.setQuery(QStringLiteral("subject=") +
                 QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("Ludorine ") + version)));
    return url.toString(QUrl::FullyEncoded);
}

scene3d::Vec3 AboutBox::CubeAngles(double seconds)
{
    auto angle = [seconds](double perSecond) {
        // std::fmod keeps the sign of its first operand, so a negative time gives a negative
        // remainder, which the next line moves into [0, 360). For example, 4 degrees over 100 s
        // gives 400 → 40, and 3 degrees over −10 s gives −30 → 330.
        const double a = std::fmod(perSecond * seconds, 360.0);
        return float(a < 0 ? a + 360.0 : a);
    };
    // With rates of 4, 3 and 2 degrees a second, all three angles return to zero together only
    // every 360 seconds.
    return {angle(4), angle(3), angle(2)};
}

void AboutBox::BuildCubeScene()
{
    scene3d::SceneView &view = *cubeView_;
    // The view takes the dialog's window colour so that it blends into the frame around it.
    view.SetBackground(palette().window().color());
    // The camera sits on the z axis, 5.5 units from the origin, looking at the cube's centre; the
    // cube spans −1 to 1 on each axis.
    view.SetCamera({0, 0, 5.5f}, {0, 0, 0}, {0, 1, 0}, 40);
    // The outer group has no parent and stands at the origin; only this group is rotated each
    // tick.
    view.AddGroup(kCube, QString(), {});
    // Tilted inside the turning group, so that three faces show from the
    // start.
    view.AddGroup(QStringLiteral("CubeTilt"), kCube, {}, {25, -35, 0});
    struct Face {
        scene3d::Vec3 centre, rotation;
    };
    // Each face is a 2×2 plane centred one unit out along an axis and turned to face outward, so
    // the six planes close a cube of side 2. They come in the order front, right, back, left, top,
    // bottom, matching the letters L, U, D, O, R, I.
    const Face faces[] = {
        {{0, 0, 1}, {0, 0, 0}},    {{1, 0, 0}, {0, 90, 0}},  {{0, 0, -1}, {0, 180, 0}},
        {{-1, 0, 0}, {0, -90, 0}}, {{0, 1, 0}, {-90, 0, 0}}, {{0, -1, 0}, {90, 0, 0}},
    };
    const QString letters = QStringLiteral("LUDORI");
    // The plane names are "CubeFace" plus the letter, for example "CubeFaceL"; the six letters
    // differ, so the names are unique.
    for (int i = 0; i < 6; ++i)
        view.AddPlane(QStringLiteral("CubeFace") + letters[i], QStringLiteral("CubeTilt"), faces[i].centre, 2,
                      2, TileFace(letters[i]), Qt::white, faces[i].rotation);
}

void AboutBox::ShowStillCube()
{
    // The timer stops first because its lambda dereferences cubeView_, which is about to go away.
    if (cubeTimer_)
        cubeTimer_->stop();
    if (cubeView_) {
        cubeView_->hide();
        // deleteLater defers the deletion to the event loop, because this slot can run from the
        // view's own openGLMissing signal. The pointer is nulled so that CubeView() reports the
        // still picture.
        cubeView_->deleteLater();
        cubeView_ = nullptr;
    }
    // The still label goes into the same fixed-size frame layout and takes the place of the view.
    auto *still = new QLabel(cubeArea_);
    still->setObjectName(QStringLiteral("CubePicture"));
    still->setFixedSize(kCubeSide, kCubeSide);
    still->setAlignment(Qt::AlignCenter);
    still->setPixmap(CubePicture(kCubeSide - 10));
    cubeArea_->layout()->addWidget(still);
}

AboutBox::AboutBox(const QString &version, const QString &legalText, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("A propos de Ludorine"));
    setObjectName(QStringLiteral("AboutBox"));

    auto *cube = new QFrame(this);
    cube->setObjectName(QStringLiteral("CubeArea"));
    cube->setFrameShape(QFrame::StyledPanel);
    auto *cubeLayout = new QVBoxLayout(cube);
    // The margins equal the frame width and the layout has a fixed-size constraint, so the frame
    // hugs the 160-pixel cube whichever widget it holds.
    cubeLayout->setContentsMargins(cube->frameWidth(), cube->frameWidth(), cube->frameWidth(),
                                   cube->frameWidth());
    cubeLayout->setSizeConstraint(QLayout::SetFixedSize);
    // cubeArea_ must be set before ShowStillCube runs, because that method adds its label to this
    // area.
    cubeArea_ = cube;
    if (scene3d::OpenGLAvailable()) {
        cubeView_ = new scene3d::SceneView(cube);
        cubeView_->setObjectName(QStringLiteral("CubeView"));
        cubeView_->setFixedSize(kCubeSide, kCubeSide);
        cubeLayout->addWidget(cubeView_);
        BuildCubeScene();
        cubeTimer_ = new QTimer(this);
        // The timer fires every 30 ms. Each tick advances the view's clock and then sets the
        // rotation from Clock().Now(), so the angle follows scene time rather than the number of
        // ticks.
        cubeTimer_->setInterval(30);
        connect(cubeTimer_, &QTimer::timeout, this, [this] {
            cubeView_->Step();
            cubeView_->SetRotation(kCube, CubeAngles(cubeView_->Clock().Now()));
        });
        // When OpenGL turns out to be missing after the check at creation, this connection
        // switches the dialog to the still picture.
        connect(cubeView_, &scene3d::SceneView::openGLMissing, this, &AboutBox::ShowStillCube);
        cubeTimer_->start();
    } else {
        ShowStillCube();
    }

    auto *name = new QLabel(QStringLiteral("Ludorine"), this);
    QFont nameFont = name->font();
    nameFont.setPointSize(nameFont.pointSize() * 2);
    nameFont.setBold(true);
    name->setFont(nameFont);
    auto *versionLabel = new QLabel(QStringLiteral("Version ") + version, this);
    versionLabel->setObjectName(QStringLiteral("VersionLabel"));
    auto *legal = new QLabel(legalText, this);
    legal->setObjectName(QStringLiteral("LegalLabel"));
    legal->setWordWrap(true);
    // The visible text shows only the address, while the link itself also carries the subject
    // line.
    auto *contact =
        LinkLabel(ContactUrl(version), QStringLiteral("Écrire à l'auteur : ") + ContactAddress(), this);
    contact->setObjectName(QStringLiteral("ContactLabel"));
    auto *web = LinkLabel(WebPage(), WebPage(), this);
    web->setObjectName(QStringLiteral("WebLabel"));

    auto *texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(versionLabel);
    texts->addSpacing(8);
    texts->addWidget(legal);
    // The stretch pushes the contact and web links to the bottom of the text column.
    texts->addStretch();
    texts->addWidget(contact);
    texts->addWidget(web);

    auto *top = new QHBoxLayout;
    top->addWidget(cube, 0, Qt::AlignTop);
    top->addSpacing(12);
    // The text column gets stretch factor 1, so any extra width goes to the text and not to the
    // cube.
    top->addLayout(texts, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // The button text is set to "OK" whatever translation the style would give it.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    setWindowIcon(ProgramIcon());
}
