#include "message_box.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace snl::screens {
namespace {

int open = 0;
int shown = 0;
std::function<void(QMessageBox*)> observer;

// A box that a window keeps for its next message: making a new native window for every
// message costs milliseconds, and a roll shows two messages.
class GameMessageBox : public QMessageBox {
 public:
  explicit GameMessageBox(QWidget* parent) : QMessageBox(parent) {
    setObjectName("message");
    setStandardButtons(QMessageBox::Ok);
  }

  void setUp(const QString& text, QMessageBox::Icon icon, const QString& title) {
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    setAccessibleName(title);
    setAccessibleDescription(text);
    // Wide enough that the window manager can show the whole title above a short text. The box
    // lays itself out anew for each message, so the width goes on its text, which it keeps.
    if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      label->setMinimumWidth(fontMetrics().horizontalAdvance(title) + 150);
    }
  }

  bool inUse = false;
};

// A box of the parent's that is free, or a new one that the parent will own.
GameMessageBox* boxFor(QWidget* parent) {
  for (auto* box : parent->findChildren<GameMessageBox*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!box->inUse) return box;
  }
  return new GameMessageBox(parent);
}

}  // namespace

void showMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                 const QString& title) {
  std::unique_ptr<GameMessageBox> own;
  GameMessageBox* box = nullptr;
  if (parent != nullptr) {
    box = boxFor(parent);
  } else {
    own = std::make_unique<GameMessageBox>(nullptr);
    box = own.get();
  }
  box->setUp(text, icon, title);
  box->inUse = true;
  box->setProperty(kShowingProperty, ++shown);
  if (observer) {
    QTimer::singleShot(0, box, [box] {
      if (observer && box->inUse) observer(box);
    });
  }
  ++open;
  box->exec();
  --open;
  box->inUse = false;
}

int openMessageBoxes() {
  return open;
}

void setMessageObserver(std::function<void(QMessageBox*)> o) {
  observer = std::move(o);
}

}  // namespace snl::screens
