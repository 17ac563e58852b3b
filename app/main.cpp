#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setOrganizationName("Halvern Associates");
  QApplication::setApplicationName("Trivanta");
  QMainWindow window;
  window.setWindowTitle("Trivanta");
  window.show();
  return application.exec();
}
