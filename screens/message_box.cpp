#include "message_box.h"

#include <QGridLayout>
#include <QSpacerItem>
#include <QTimer>

namespace snl::screens {
namespace {

int open = 0;
std::function<void(QMessageBox*)> observer;

}  // namespace

void showMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                 const QString& title) {
  QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
  box.setObjectName("message");
  box.setAccessibleName(title);
  box.setAccessibleDescription(text);
  // Wide enough that the window manager can show the whole title above a short text.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    const int width = box.fontMetrics().horizontalAdvance(title) + 140;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  if (observer) {
    QTimer::singleShot(0, &box, [&box] {
      if (observer) observer(&box);
    });
  }
  ++open;
  box.exec();
  --open;
}

int openMessageBoxes() {
  return open;
}

void setMessageObserver(std::function<void(QMessageBox*)> o) {
  observer = std::move(o);
}

}  // namespace snl::screens
