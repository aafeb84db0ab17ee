// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every message box of the program goes through here, so tests can answer them and record them.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

namespace snl::screens {

struct MessageSeen {
  QString text;
  QString title;
  QMessageBox::Icon icon;
};

// Shows a modal box with the text, one OK button, the icon and the title; returns on OK.
void showMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                 const QString& title);

// How many boxes are open right now.
int openMessageBoxes();

// Boxes are kept and used again; this property of a box counts its showings across the program,
// so that an answer meant for one message cannot close a later one.
inline constexpr const char* kShowingProperty = "showing";

// Called with each box once it is on screen; a test answers it (box->accept()) now or later.
void setMessageObserver(std::function<void(QMessageBox*)> observer);

}  // namespace snl::screens
