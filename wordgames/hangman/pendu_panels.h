// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panels of the Hangman window: the word panel (the setter's word or
// mask, with the program's proposal), the answer panel (where the played
// letter stands, or the missing letters) and the history panel.
#include "wordgames/hangman/pendu_answer_panel.h"
#include "wordgames/hangman/pendu_history_panel.h"
#include "wordgames/hangman/pendu_word_panel.h"
