// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_kinds.h"

#include "boardgames/duplicate/duplicate_window.h"
#include "boardgames/keyword/keyword_window.h"
#include "boardgames/scrabble/scrabble_window.h"
#include "boardgames/topword/topword_window.h"
#include "boardgames/wordy/wordy_window.h"
#include "wordgames/avaleur/avaleur_window.h"
#include "wordgames/hangman/pendu_window.h"
#include "wordgames/philosophe/philo_window.h"

namespace {
template <class Window> void Fill(GameKindCode code)
{
    // Each use registers a captureless lambda that builds the window with the given parent. Every
    // window class used here must therefore derive from TFLudorine and take a QWidget* parent.
    SetGameWindowFactory(code, [](QWidget *parent) -> TFLudorine * { return new Window(parent); });
}
} // namespace

void InstallGameWindowFactories()
{
    // The function-local static is initialised only once, and the language makes that thread-safe.
    // Repeated calls, such as one from every GameWindowFactoryOf, therefore register the factories
    // only once.
    static const bool installed = [] {
        // Each game fills its row here when its window exists.
        using K = GameKindCode;
        Fill<TFScrabble>(K::Scrabble);
        Fill<TFDuplic>(K::Duplicate);
        Fill<TFWordy>(K::Wordy);
        Fill<TFCle>(K::KeyWord);
        Fill<TFtopword>(K::TopWord);
        Fill<TFPhilo>(K::Philosophe);
        Fill<TFPendu>(K::Hangman);
        Fill<TFAvaleur>(K::Avaleur);
        return true;
    }();
    (void)installed;
}

GameWindowFactory GameWindowFactoryOf(GameKindCode code)
{
    InstallGameWindowFactories();
    const GameKindRow *row = FindGameKindRow(code);
    // A code with no row gives a null factory, just as a row whose window is not built does.
    return row ? row->Window : nullptr;
}
