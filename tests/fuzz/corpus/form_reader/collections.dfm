object Form1: TForm1
  object updtPrimary: TAdsQuery
    DatabaseName = 'datapath'
    ParamData = <
      item
        DataType = ftString
        Name = 'Chart'
        ParamType = ptInput
        Value = <>
      end
      item
      end>
    Version = '6.2 (ACE 6.20)'
  end
end
