// The yardstick: a bare Qt Widgets program with one fixed-size window of a few labels and
// buttons, started and timed the way the game is (run.sh, first_frame).
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int, char** argv) {
    int argc = 1;
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare");
    window.setFixedSize(469, 239);
    auto* grid = new QGridLayout(&window);
    grid->addWidget(new QLabel("A label"), 0, 0);
    grid->addWidget(new QLabel("Another label"), 0, 1);
    grid->addWidget(new QLabel("A third label"), 1, 0, 1, 2);
    grid->addWidget(new QPushButton("&OK"), 2, 0);
    grid->addWidget(new QPushButton("&Cancel"), 2, 1);
    window.show();
    return app.exec();
}
