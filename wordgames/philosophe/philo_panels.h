// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panels of the Philosophe window: "Choisissez un mot" and "Indiquez le
// résultat" centred over the board, and the closable side panels "Coups
// possibles" and "Historique".
#include "wordgames/philosophe/philo_history_panel.h"
#include "wordgames/philosophe/philo_mark_panel.h"
#include "wordgames/philosophe/philo_proposals_panel.h"
#include "wordgames/philosophe/philo_word_panel.h"
