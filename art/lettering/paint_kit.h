// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Painting tools of the lettering, which the renderer's drawings use too.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

namespace snl::art {

// A soft copy of an image: `passes` box blurs of `radius` pixels each way (three come close
// to a Gaussian).
QImage blurred(const QImage& image, int radius, int passes = 3);

// A font of the named family. Says so on stderr when the family is not installed, since Qt
// would quietly draw with another one (see scripts/packages.txt for the font packages).
QFont namedFont(const QString& family);

}  // namespace snl::art
