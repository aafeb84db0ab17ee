#include "message_box.h"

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
  if (observer) {
    QTimer::singleShot(0, &box, [&box] {
      if (observer) observer(&box);
    });
  }
  ++open;
  box.exec();
  --open;
}

int openMessageBoxes() { return open; }

void setMessageObserver(std::function<void(QMessageBox*)> o) { observer = std::move(o); }

}  // namespace snl::screens
