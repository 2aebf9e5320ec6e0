object Form1: TForm1
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
object TPanel
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
