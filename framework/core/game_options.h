// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options of the games that the Configuration dialog edits and the
// settings keep, with the items of their lists.
#include <QString>
#include <QStringList>

// The options of the games, named after the controls that show them. Lists
// hold the index of the selected item.
struct GameOptions {
    // Pendu
    int CB_pendu_essai = 2;       // "7", "10", "12" tries
    bool CB_pendu_lettres = true; // show the first and last letters
    bool Rbtn_pendu_fin1 = true;  // the game ends after ed_pendu_par1 turns, else at ed_pendu_par2 points
    QString ed_pendu_par1 = QStringLiteral("10");
    QString ed_pendu_par2 = QStringLiteral("50");
    // Scrabble libre, KeyWord, Wordy: 0 automatic draw, 1 manual
    int ddlb_tirage = 0;
    // Duplicate
    int ddlb_tirage_duplic = 0;
    int ddlb_vari_duplic = 0; // VariantItems()
    // Avaleur: 1 to 100
    int Vitesse_bar = 50;
    // TopWord
    int ddlb_tirage_topword = 0;
    int ddlb_dim_topword = 0; // 0: 10 * 10, 1: 8 * 8
    // Philosophe
    int CB_philo = 0;        // word length 4 to 10, or 7: chosen at random
    bool CheckBox_mp = true; // show the misplaced letters too
    bool Rbtn_philo_fin1 = true;
    QString ed_philo_par1 = QStringLiteral("10");
    QString ed_philo_par2 = QStringLiteral("50");
    // "Mots à trouver : mots courants": Pendu and Philosophe hide words drawn
    // from the common words. One setting for the whole program, kept at the
    // top of the settings store and never in saved games.
    bool commonWords = true;

    bool operator==(const GameOptions &) const = default;

    static QStringList TriesItems();      // Pendu
    static QStringList DrawModeItems();   // every draw-mode list
    static QStringList VariantItems();    // Duplicate
    static QStringList DimensionItems();  // TopWord
    static QStringList WordLengthItems(); // Philosophe

    // The number of tries the Pendu list gives.
    int PenduTries() const;
    // The Philosophe word length, 0 when it is to be chosen at random.
    int PhiloWordLength() const;
};

// The text an end-of-game field keeps: itself when it is a positive integer,
// "10" otherwise.
QString PositiveIntegerOr10(const QString &text);
