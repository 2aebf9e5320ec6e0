object Form1: TForm1
  Tag = -$8000000000000000
end
