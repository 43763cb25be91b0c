// The yardstick for first paint: a Qt window with a word in it, which ends once that is drawn.
#include <QApplication>
#include <QLabel>
#include <cstdlib>

namespace {

class Window : public QLabel {
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        std::_Exit(EXIT_SUCCESS);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Window window;
    window.setText("Ready");
    window.resize(1100, 780);
    window.show();
    return QApplication::exec();
}
