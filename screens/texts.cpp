#include "texts.h"

#include <QByteArray>

#include "translatable.h"

namespace snl::screens {

QString shownGameText(std::string_view text) {
  const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
  return QCoreApplication::translate(kTextContext, source.constData());
}

}  // namespace snl::screens
