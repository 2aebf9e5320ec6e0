object Form1: TForm1
  Tag = 1e999
end
