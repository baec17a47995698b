// SPDX-License-Identifier: GPL-3.0-or-later
// TFAvaleur: creation, the paint box, the panels, the menu, keys and ticks.
#include "wordgames/avaleur/avaleur_window.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QSlider>

#include "dictionary/dictionary.h"
#include "dictionary/game_dictionary.h"
#include "framework/core/dialog_service.h"
#include "framework/core/tick_driver.h"
#include "framework/widgets/config_dialog.h"
#include "wordgames/avaleur/avaleur_pictures.h"
#include "wordgames/avaleur/avaleur_window_file.h"

namespace {

// The paint box: copies the window picture and keeps the frame centred.
class AvaleurPaintBox : public QWidget {
public:
    // Builds the game window. It owns the dictionary, the game and the scene, places the paint box
    // beside the history and speed panels, and wires the game's hooks to window actions. The timer
    // calls TempoTimer, which ticks the game, takes over its modified and game-over flags, and
    // sends the changed region to the paint box. Keys pressed on the window or on the speed slider
    // go through RouteKey to become the eater's requests. The speed is kept in step in the slider,
    // the config options and the settings store. Saving, loading, exports, help and printing are
    // handed to AvaleurWindowFile.
    AvaleurPaintBox(avaleur::AvaleurScene &scene, QWidget *parent) : QWidget(parent), scene_(scene)
    {
        setObjectName(QStringLiteral("PaintBox"));
        // Opaque because paintEvent fills every requested rectangle from the window picture.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(avaleur::kFrameWidth, avaleur::kFrameHeight);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        for (const QRect &rect : event->region())
            p.drawImage(rect.topLeft(), scene_.WindowPicture(), rect);
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // Resize centres the frame again and asks for a full repaint. Paint then brings the
        // picture up to date before Qt's paint event after the resize copies it.
        scene_.Resize(size());
        scene_.Paint();
    }

private:
    avaleur::AvaleurScene &scene_;
};

const QString kSpeedKey = QStringLiteral("rapideco");

QString SpeedTitle(int speed)
{
    return QStringLiteral("Vitesse : %1").arg(speed);
}

} // namespace

// The game's section of the settings store.
static QString SpeedGroup()
{
    GameSettings settings;
    settings.Section = QStringLiteral("Avaleur");
    return settings.StoreGroup();
}

int TFAvaleur::StoredSpeed()
{
    auto store = GameSettings::OpenStore();
    store->beginGroup(SpeedGroup());
    bool ok = false;
    // The speed is stored as text. A non-number, or a value outside 1..100 such as "0", gives 50.
    const int speed = store->value(kSpeedKey, QStringLiteral("50")).toString().toInt(&ok);
    store->endGroup();
    return ok && speed >= 1 && speed <= 100 ? speed : 50;
}

void TFAvaleur::StoreSpeed(int speed)
{
    auto store = GameSettings::OpenStore();
    store->beginGroup(SpeedGroup());
    store->setValue(kSpeedKey, QString::number(speed));
    store->endGroup();
    // Written out at once so that another window reading the store sees the new speed.
    store->sync();
}

TFAvaleur::TFAvaleur(QWidget *parent, const QString &dictionaryFile, std::uint32_t seed) : TFLudorine(parent)
{
    GameKind = kGameKind;
    setWindowTitle(QStringLiteral("Avaleur"));
    config_ = new TFconfig(this);
    config_->SetupForGame(kGameKind, this);
    config_->Options.Vitesse_bar = StoredSpeed();
    // Default hooks; tests can replace them to answer the dialog or to fake activity.
    runConfiguration = [](TFconfig &config) { return config.ExecModal(); };
    isActive = [this] { return isActiveWindow(); };

    dictionary_ = OpenGameDictionary(dictionaryFile);
    // A seed of 0 asks for a fresh one, mixing the global generator with the current time.
    if (seed == 0)
        seed = QRandomGenerator::global()->generate() ^ quint32(QDateTime::currentMSecsSinceEpoch());
    SetBusy(1);
    game_ = std::make_unique<avaleur::AvaleurGame>(*dictionary_, seed);
    // The scene comes after the game because its constructor calls Resize, which writes the game's
    // origin.
    scene_ = std::make_unique<avaleur::AvaleurScene>(*game_);
    SetBusy(0);
    BuildPanels();
    BuildMenu();
    ConnectGame();
    game_->SetSpeed(config_->Options.Vitesse_bar);
    setFocusPolicy(Qt::StrongFocus);
    resize(avaleur::kFrameWidth + 220, avaleur::kFrameHeight + 10);
    // The timer starts last, once the game, scene, panels and hooks all exist.
    StartTicks(game_->Periode);
}

TFAvaleur::~TFAvaleur()
{
    // Ticks stop first, so no tick reaches a half-destroyed game.
    StopTicks();
    // The scene and the paint box refer to the game: they go before it.
    delete PaintBox;
    PaintBox = nullptr;
    scene_.reset();
    game_.reset();
}

void TFAvaleur::BuildPanels()
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    PaintBox = new AvaleurPaintBox(*scene_, this);
    layout->addWidget(PaintBox, 1);

    auto *side = new QVBoxLayout;
    JvCaptionPanel1 = new QGroupBox(QStringLiteral("Mots trouvés"), this);
    JvCaptionPanel1->setObjectName(QStringLiteral("JvCaptionPanel1"));
    auto *historyLayout = new QVBoxLayout(JvCaptionPanel1);
    LB_mots = new QListWidget(JvCaptionPanel1);
    LB_mots->setObjectName(QStringLiteral("LB_mots"));
    LB_mots->setFocusPolicy(Qt::NoFocus);
    historyLayout->addWidget(LB_mots);
    auto *closeHistory = new QPushButton(QStringLiteral("Fermer"), JvCaptionPanel1);
    closeHistory->setFocusPolicy(Qt::NoFocus);
    historyLayout->addWidget(closeHistory);
    // The button unchecks the menu action. Its toggled signal hides the panel through
    // ToggleHistory, so the check mark and the panel stay in step.
    connect(closeHistory, &QPushButton::clicked, this, [this] { Mhisto->setChecked(false); });
    side->addWidget(JvCaptionPanel1, 1);

    JvVitesse = new QGroupBox(SpeedTitle(config_->Options.Vitesse_bar), this);
    JvVitesse->setObjectName(QStringLiteral("JvVitesse"));
    auto *speedLayout = new QVBoxLayout(JvVitesse);
    Vitesse_bar = new QSlider(Qt::Horizontal, JvVitesse);
    Vitesse_bar->setObjectName(QStringLiteral("Vitesse_bar"));
    Vitesse_bar->setRange(1, 100);
    Vitesse_bar->setPageStep(5);
    Vitesse_bar->setValue(config_->Options.Vitesse_bar);
    // The filter sends arrow keys and space on the slider to the eater instead of letting them
    // move the slider.
    Vitesse_bar->installEventFilter(this);
    speedLayout->addWidget(Vitesse_bar);
    auto *closeSpeed = new QPushButton(QStringLiteral("Fermer"), JvVitesse);
    closeSpeed->setFocusPolicy(Qt::NoFocus);
    speedLayout->addWidget(closeSpeed);
    connect(closeSpeed, &QPushButton::clicked, this, [this] {
        JvVitesse->hide();
        setFocus();
    });
    connect(Vitesse_bar, &QSlider::valueChanged, this, &TFAvaleur::SpeedChanged);
    side->addWidget(JvVitesse);
    side->addStretch();
    layout->addLayout(side);
    JvCaptionPanel1->hide();
    JvVitesse->hide();
}

void TFAvaleur::BuildMenu()
{
    Essai1 = new QMenu(QStringLiteral("Avaleur"), this);
    Essai1->setObjectName(QStringLiteral("Essai1"));
    MnouvellePartie = Essai1->addAction(QStringLiteral("&Nouvelle partie"), this, &TFAvaleur::NouvellePartie);
    MnouvellePartie->setObjectName(QStringLiteral("MnouvellePartie"));
    MnouvellePartie->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    Mhisto = Essai1->addAction(QStringLiteral("Afficher l'&historique"));
    Mhisto->setObjectName(QStringLiteral("Mhisto"));
    Mhisto->setCheckable(true);
    Mhisto->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    connect(Mhisto, &QAction::toggled, this, &TFAvaleur::ToggleHistory);
    mvitesse = Essai1->addAction(QStringLiteral("Reglage de la &vitesse"), this, &TFAvaleur::ShowSpeedPanel);
    mvitesse->setObjectName(QStringLiteral("mvitesse"));
    // The shortcuts act only while focus is inside this window, so several game windows do not
    // fight over them.
    for (QAction *action : Essai1->actions())
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addActions(Essai1->actions());
}

void TFAvaleur::ConnectGame()
{
    avaleur::AvaleurHooks &h = game_->hooks;
    h.status = [this](const QString &text) { ShowStatus(text); };
    h.caption = [this](const QString &text) { setWindowTitle(text); };
    h.beep = [] { QApplication::beep(); };
    // The timer is restarted only if it is running, so a change of period never starts a stopped
    // timer.
    h.timerPeriod = [this](int period) {
        if (Ticks() && Ticks()->isActive())
            StartTicks(period);
    };
    h.runConfiguration = [this] {
        const bool ok = runConfiguration(*config_);
        if (ok) {
            StoreSpeed(config_->Options.Vitesse_bar);
            // The blocker keeps setValue from firing SpeedChanged, which would store the speed and
            // set it in the game a second time.
            const QSignalBlocker quiet(Vitesse_bar);
            Vitesse_bar->setValue(config_->Options.Vitesse_bar);
            JvVitesse->setTitle(SpeedTitle(config_->Options.Vitesse_bar));
            Paused = false;
        }
        return ok;
    };
    h.closeWindow = [this] { CloseLater(); };
    h.historyChanged = [this] { RefillHistory(); };
    h.settingsSpeed = [this] { return config_->Options.Vitesse_bar; };
    // The game asks this hook whether it must hold still while the window closes or is paused.
    h.halted = [this] { return Closing || Paused; };
}

void TFAvaleur::RefillHistory()
{
    LB_mots->clear();
    LB_mots->addItems(game_->LB_mots);
    LB_mots->scrollToBottom();
}

void TFAvaleur::ToggleHistory(bool shown)
{
    JvCaptionPanel1->setVisible(shown);
    // Focus goes back to the window so that its keys reach RouteKey.
    setFocus();
}

void TFAvaleur::ShowSpeedPanel()
{
    JvVitesse->show();
    Vitesse_bar->setFocus();
}

void TFAvaleur::SpeedChanged(int speed)
{
    JvVitesse->setTitle(SpeedTitle(speed));
    config_->Options.Vitesse_bar = speed;
    game_->SetSpeed(speed);
    // Each slider move writes the store at once.
    StoreSpeed(speed);
}

bool TFAvaleur::RouteKey(int key)
{
    char direction = 0;
    switch (key) {
    case Qt::Key_Space:
        direction = 'P';
        break;
    case Qt::Key_Left:
        direction = 'G';
        break;
    case Qt::Key_Up:
        direction = 'H';
        break;
    case Qt::Key_Right:
        direction = 'D';
        break;
    case Qt::Key_Down:
        direction = 'B';
        break;
    default:
        return false;
    }
    // Routed keys are taken even when the game is over or the window is closing, so they never
    // reach the base window.
    if (!GameOver && !Closing)
        game_->Demande(direction);
    return true;
}

void TFAvaleur::keyPressEvent(QKeyEvent *event)
{
    if (RouteKey(event->key()))
        event->accept();
    else
        TFLudorine::keyPressEvent(event);
}

bool TFAvaleur::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Vitesse_bar && event->type() == QEvent::KeyPress &&
        RouteKey(static_cast<QKeyEvent *>(event)->key()))
        return true;
    return TFLudorine::eventFilter(watched, event);
}

void TFAvaleur::NouvellePartie()
{
    Modified = true;
    // If the base window does not replace the game, the game flags below stay as they were.
    if (!ReplaceByUnnamedGame())
        return;
    GameOver = false;
    game_->AConfigurer = true;
}

void TFAvaleur::FormClose()
{
    StopTicks();
    TFLudorine::FormClose();
}

void TFAvaleur::PaintNow()
{
    const QRegion changed = scene_->Paint();
    // Only the changed part of the paint box is scheduled for repaint.
    if (PaintBox && !changed.isEmpty())
        PaintBox->update(changed);
}

QImage TFAvaleur::WindowPicture()
{
    // A full repaint first, so that the returned picture is complete and not only the last changed
    // region.
    game_->RepaintAll();
    scene_->Paint();
    return scene_->WindowPicture();
}

void TFAvaleur::TempoTimer()
{
    if (Closing || Paused)
        return;
    // With no isActive hook, the window counts as active.
    game_->Tick(isActive ? isActive() : true);
    // The game's flag is moved to the window and cleared, so each change is counted once.
    if (game_->Modified) {
        Modified = true;
        game_->Modified = false;
    }
    GameOver = game_->GameOver;
    PaintNow();
}

// --- Files and pages.

void TFAvaleur::SaveGame(savefile::TypedWriter &writer)
{
    // A short-lived helper, a friend of this class, does the work for each of these file and page
    // calls.
    AvaleurWindowFile(*this).SaveGame(writer);
}

bool TFAvaleur::LoadGame(savefile::TypedReader &reader, const QString &fileName)
{
    return AvaleurWindowFile(*this).LoadGame(reader, fileName);
}

void TFAvaleur::ExportText(QTextStream &out)
{
    AvaleurWindowFile(*this).ExportText(out);
}

void TFAvaleur::ExportPicture(QIODevice &out, int kind)
{
    AvaleurWindowFile(*this).ExportPicture(out, kind);
}

void TFAvaleur::ShowHelp()
{
    AvaleurWindowFile(*this).ShowHelp();
}

void TFAvaleur::PrintPage(int target, PageCanvas &canvas)
{
    AvaleurWindowFile(*this).PrintPage(target, canvas);
}
