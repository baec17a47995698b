// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/help_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
// Every help page is looked up under this resource prefix; ShowTopic puts "qrc" in front of it to
// make the page's URL.
const QString kHelpRoot = QStringLiteral(":/help/");
}

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Aide de Ludorine"));
    setObjectName(QStringLiteral("HelpWindow"));
    browser_->setSearchPaths({kHelpRoot});
    browser_->setOpenExternalLinks(true);

    auto *back = new QPushButton(QStringLiteral("< &Précédent"), this);
    auto *forward = new QPushButton(QStringLiteral("&Suivant >"), this);
    auto *home = new QPushButton(QStringLiteral("&Sommaire"), this);
    auto *closeButton = new QPushButton(QStringLiteral("&Fermer"), this);
    // The history buttons start disabled and then follow the browser's backwardAvailable and
    // forwardAvailable signals.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(home, &QPushButton::clicked, this, [this] { ShowTopic(MainTopic()); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    // The platform's close shortcut and Escape both close the window; ShowHelpTopic sets
    // WA_DeleteOnClose, so a closed window is deleted.
    new QShortcut(QKeySequence::Close, this, [this] { close(); });
    new QShortcut(Qt::Key_Escape, this, [this] { close(); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(home);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(720, 620);
}

QString HelpWindow::PageOf(const QString &topic)
{
    QString page = topic;
    // Only the part after "::/" names the page, so "Ludorine.chm::/Scrabble.htm" gives
    // "Scrabble.htm". A topic without the separator is used as it stands.
    const int separator = page.indexOf(QStringLiteral("::/"));
    if (separator >= 0)
        page = page.mid(separator + 3);
    // An empty name, or a name with no page under the resource prefix, falls back to the main
    // page.
    if (page.isEmpty() || !QFile::exists(kHelpRoot + page))
        return MainTopic();
    return page;
}

void HelpWindow::ShowTopic(const QString &topic)
{
    browser_->setSource(QUrl(QStringLiteral("qrc") + kHelpRoot + PageOf(topic)));
}

QString HelpWindow::CurrentTopic() const
{
    // Only the file name of the shown source, such as "Scrabble.htm", without the resource path.
    return browser_->source().fileName();
}

HelpWindow *ShowHelpTopic(const QString &topic)
{
    // There is one help window for the program. The QPointer turns null once the closed window
    // deletes itself, so the next call builds a new window.
    static QPointer<HelpWindow> window;
    if (!window) {
        window = new HelpWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->ShowTopic(topic);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
